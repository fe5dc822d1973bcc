#include "recording/CompressedFrameList.h"

#include <lz4.h>
#include <zstd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "journal/JournalReader.h"
#include "journal/JournalWriter.h"
#include "journal/RecoveryPlan.h"
#include "platform/desktop/UsableCores.h"

namespace recording {

namespace {

using Packed = std::shared_ptr<const std::vector<std::uint8_t>>;

std::size_t tightSize(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// dst = a ^ b over n bytes, a word at a time.
void xorBytes(std::uint8_t* dst, const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Each step reads before it writes, so `dst` may be `a`.
    for (; i + 32 <= n; i += 32) {
        const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i + 16));
        const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_xor_si128(a0, b0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 16), _mm_xor_si128(a1, b1));
    }
#endif
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        x ^= y;
        std::memcpy(dst + i, &x, 8);
    }
    for (; i < n; ++i) {
        dst[i] = a[i] ^ b[i];
    }
}

bool samePicture(const platform::Image& a, const platform::Image& b) {
    if (a.isEmpty() || b.isEmpty()) {
        return a.isEmpty() && b.isEmpty();
    }
    return a.sharesPixelsWith(b) && a.pixelWidth() == b.pixelWidth() &&
           a.pixelHeight() == b.pixelHeight() && a.stride() == b.stride();
}

bool sameDimensions(const platform::Image& a, const platform::Image& b) {
    return a.pixelWidth() == b.pixelWidth() && a.pixelHeight() == b.pixelHeight();
}

struct ZstdContexts {
    ZSTD_CCtx* compress = ZSTD_createCCtx();
    ZSTD_DCtx* decompress = ZSTD_createDCtx();
    ~ZstdContexts() {
        ZSTD_freeCCtx(compress);
        ZSTD_freeDCtx(decompress);
    }
};

ZstdContexts& contexts() {
    thread_local ZstdContexts perThread;
    return perThread;
}

// Full-motion key frames are packed with LZ4 behind this mark; everything else is a zstd frame,
// which starts with zstd's own magic number.
constexpr std::array<std::uint8_t, 4> kLz4Mark = {'V', 'L', 'Z', '4'};

bool isLz4(const std::vector<std::uint8_t>& packed) {
    return packed.size() >= kLz4Mark.size() &&
           std::equal(kLz4Mark.begin(), kLz4Mark.end(), packed.begin());
}

bool unpackInto(const Packed& packed, std::uint8_t* out, std::size_t size) {
    if (isLz4(*packed)) {
        const std::size_t body = packed->size() - kLz4Mark.size();
        if (size > std::size_t(LZ4_MAX_INPUT_SIZE) || body > std::size_t(LZ4_MAX_INPUT_SIZE)) {
            return false;
        }
        const int n = LZ4_decompress_safe(
            reinterpret_cast<const char*>(packed->data() + kLz4Mark.size()),
            reinterpret_cast<char*>(out), static_cast<int>(body), static_cast<int>(size));
        return n >= 0 && std::size_t(n) == size;
    }
    const std::size_t n =
        ZSTD_decompressDCtx(contexts().decompress, out, size, packed->data(), packed->size());
    return !ZSTD_isError(n) && n == size;
}

// The decoded frames the cache may hold together; it always keeps the last one.
constexpr std::size_t kCacheBytes = std::size_t{256} << 20;

}  // namespace

// A rectangle of a delta's area that differs from the frame before, relative to the area.
struct CompressedFrameList::Band {
    int top = 0;
    int rows = 0;
    int left = 0;
    int width = 0;
};

// A frame packed on its own, or its XOR with the frame before over the rows that differ.
struct CompressedFrameList::Packing {
    Packed packed;
    PixelRect part;            // a delta's area
    std::vector<Band> bands;   // a delta's rectangles, packed one after the other
    std::size_t rawBytes = 0;  // unpacked size: the work of applying a delta
};

struct CompressedFrameList::Stored {
    int width = 0;
    int height = 0;
    bool key = true;
    bool becomingKey = false;  // a worker packs it again as a key
    platform::Image raw;       // the frame until it is packed
    Packing packing;           // packed null while waiting, for an empty frame, and evicted
    // The frame number it was appended as; restored: its number in the journal it came from.
    std::uint32_t firstFrame = 0;
    bool evicted = false;  // its packed bytes are in the journal only
};

struct CompressedFrameList::Job {
    std::uint32_t index = 0;
    std::uint64_t generation = 0;
    platform::Image frame;
    platform::Image previous;  // empty for a key frame
    int level = 1;
    bool fast = false;  // a key frame packed for speed
    PixelRect part;     // a delta's area
    // Where the packed frame goes too, and as which frame.
    std::shared_ptr<journal::JournalWriter> journal;
    journal::FrameRecord record;
};

// What decoding one stored frame needs: a starting picture (a raw or cached frame, or a key
// frame to unpack) and the deltas to apply after it, oldest first.
struct CompressedFrameList::Chain {
    int width = 0;
    int height = 0;
    platform::Image base;
    Packed key;
    std::vector<Packing> deltas;
    std::uint64_t tag = 0;  // names the result in the buffer pool
    // Or: an idle buffer that still holds an earlier frame, and the deltas that bring it here.
    std::uint64_t reuseTag = 0;
    platform::Image reuseImage;  // or a decoded frame no one else holds, taken from the cache
    std::vector<Packing> reuseDeltas;
    // For payloads that left memory (packed null above): the frames to read back.
    bool fromKey = false;
    std::uint32_t keyFrame = 0;
    std::vector<std::uint32_t> deltaFrames;
    std::shared_ptr<const journal::FramePayloads> payloads;
};

namespace {

Packed zstdPack(const std::uint8_t* source, std::size_t size, int level) {
    // Reused so a frame costs no large allocation; only the packed bytes are copied out.
    thread_local std::vector<std::uint8_t> out;
    out.resize(std::max(out.size(), ZSTD_compressBound(size)));
    const std::size_t n =
        ZSTD_compressCCtx(contexts().compress, out.data(), out.size(), source, size, level);
    if (ZSTD_isError(n)) {
        return nullptr;
    }
    return std::make_shared<const std::vector<std::uint8_t>>(out.begin(), out.begin() + n);
}

// Several times zstd's speed on a full-motion frame, for about a third more bytes.
Packed lz4Pack(const std::uint8_t* source, std::size_t size) {
    if (size > std::size_t(LZ4_MAX_INPUT_SIZE)) {
        return nullptr;
    }
    thread_local std::vector<std::uint8_t> out;
    const auto bound = static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(size)));
    out.resize(std::max(out.size(), kLz4Mark.size() + bound));
    std::copy(kLz4Mark.begin(), kLz4Mark.end(), out.begin());
    // A fifth faster than LZ4's default for a few per cent more bytes on full-motion frames.
    constexpr int kAcceleration = 4;
    const int n = LZ4_compress_fast(reinterpret_cast<const char*>(source),
                                    reinterpret_cast<char*>(out.data() + kLz4Mark.size()),
                                    static_cast<int>(size), static_cast<int>(bound), kAcceleration);
    if (n <= 0) {
        return nullptr;
    }
    return std::make_shared<const std::vector<std::uint8_t>>(
        out.begin(), out.begin() + static_cast<std::ptrdiff_t>(kLz4Mark.size() + std::size_t(n)));
}

// The part of a frame of `width` x `height` a caller said changed, within the frame; the whole
// frame without a hint.
PixelRect deltaPartOf(const std::optional<PixelRect>& changed, int width, int height) {
    if (!changed) {
        return {0, 0, width, height};
    }
    const int left = std::clamp(changed->x, 0, width - 1);
    const int top = std::clamp(changed->y, 0, height - 1);
    const int right = std::clamp(changed->x + changed->width, left + 1, width);
    const int bottom = std::clamp(changed->y + changed->height, top + 1, height);
    return {left, top, right - left, bottom - top};
}

const Packed& nothingPacked() {
    static const Packed empty = std::make_shared<const std::vector<std::uint8_t>>();
    return empty;
}

// What a delta is made of: tiles wide enough for the comparison to run at memory speed.
constexpr int kTileWidth = 64;
constexpr int kTileHeight = 16;
// How far back an idle buffer's frame may be to be brought forward in place.
constexpr std::uint32_t kReuseReach = 16;
// A delta nearly as large as a key saves no memory: a key there shortens every later seek.
constexpr double kNearlyKeySize = 0.85;
// While deltas lose to keys, frames go straight to keys and only every so many tries a delta;
// each delta tried that loses again doubles the spacing, up to about a second at 60 fps (a
// trial on a full-motion frame costs more than packing two keys).
constexpr int kDeltaTrialEvery = 8;
constexpr int kLongestDeltaTrialSpacing = 64;

void putInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(u >> shift));
    }
}

std::int32_t getInt(const std::uint8_t* at) {
    std::uint32_t u = 0;
    for (int k = 3; k >= 0; --k) {
        u = u << 8 | at[k];
    }
    return static_cast<std::int32_t>(u);
}

}  // namespace

CompressedFrameList::Packing CompressedFrameList::packKey(const platform::Image& frame, int level,
                                                          bool fast) {
    const std::size_t rowBytes = static_cast<std::size_t>(frame.pixelWidth()) * 4;
    const std::size_t size = tightSize(frame.pixelWidth(), frame.pixelHeight());
    const std::uint8_t* source = frame.bits();
    thread_local std::vector<std::uint8_t> scratch;
    if (frame.stride() != static_cast<int>(rowBytes)) {
        scratch.resize(std::max(scratch.size(), size));
        for (int y = 0; y < frame.pixelHeight(); ++y) {
            std::memcpy(scratch.data() + y * rowBytes, frame.row(y), rowBytes);
        }
        source = scratch.data();
    }
    return {fast ? lz4Pack(source, size) : zstdPack(source, size, level),
            {0, 0, frame.pixelWidth(), frame.pixelHeight()},
            {},
            size};
}

CompressedFrameList::Packing CompressedFrameList::packDelta(const platform::Image& frame,
                                                            const platform::Image& previous,
                                                            const PixelRect& part, int level) {
    // Only the tiles that differ are kept: a still screen with a clock costs next to nothing,
    // and a seek applies only what changed.
    Packing packing;
    packing.part = part;
    const int tilesAcross = (part.width + kTileWidth - 1) / kTileWidth;
    std::vector<bool> changed(static_cast<std::size_t>(tilesAcross));
    thread_local std::vector<std::uint8_t> scratch;
    std::size_t kept = 0;
    for (int top = 0; top < part.height; top += kTileHeight) {
        const int rows = std::min(kTileHeight, part.height - top);
        std::fill(changed.begin(), changed.end(), false);
        for (int y = top; y < top + rows; ++y) {
            const std::uint8_t* a = frame.row(part.y + y) + part.x * 4;
            const std::uint8_t* b = previous.row(part.y + y) + part.x * 4;
            for (int t = 0; t < tilesAcross; ++t) {
                if (!changed[t]) {
                    const int x = t * kTileWidth;
                    const std::size_t n = std::size_t(std::min(kTileWidth, part.width - x)) * 4;
                    changed[t] = std::memcmp(a + x * 4, b + x * 4, n) != 0;
                }
            }
        }
        for (int t = 0; t < tilesAcross;) {
            if (!changed[t]) {
                ++t;
                continue;
            }
            const int first = t;
            while (t < tilesAcross && changed[t]) {
                ++t;
            }
            const int left = first * kTileWidth;
            const int width = std::min(t * kTileWidth, part.width) - left;
            const std::size_t rowBytes = std::size_t(width) * 4;
            scratch.resize(std::max(scratch.size(), kept + rowBytes * rows));
            for (int y = top; y < top + rows; ++y) {
                xorBytes(scratch.data() + kept, frame.row(part.y + y) + (part.x + left) * 4,
                         previous.row(part.y + y) + (part.x + left) * 4, rowBytes);
                kept += rowBytes;
            }
            packing.bands.push_back({top, rows, left, width});
        }
    }
    packing.rawBytes = kept;
    packing.packed = kept == 0 ? nothingPacked() : zstdPack(scratch.data(), kept, level);
    return packing;
}

CompressedFrameList::CompressedFrameList() : CompressedFrameList(Options{}) {}

// Enough for playback to find a buffer free each frame beside the decode cache.
constexpr std::size_t kIdleDecodeBuffers = 2;
// Two 4K frames, one 8K frame.
constexpr std::size_t kIdleDecodeBufferBytes = std::size_t{128} << 20;

CompressedFrameList::CompressedFrameList(Options options)
    : options_(options),
      buffers_(PixelBufferPool::create(kIdleDecodeBuffers, kIdleDecodeBufferBytes)) {
    options_.keyFrameInterval = std::max(options_.keyFrameInterval, 1);
    options_.maxBacklog = std::max<std::size_t>(options_.maxBacklog, 1);
    int workers = options_.workerThreads;
    if (workers <= 0) {
        workers = platform::usableCoreCount() >= 4 ? 2 : 1;
    }
    for (int i = 0; i < workers; ++i) {
        workers_.emplace_back([this] { workerLoop(); });
    }
}

CompressedFrameList::~CompressedFrameList() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    workAvailable_.notify_all();
    for (auto& worker : workers_) {
        worker.join();
    }
}

void CompressedFrameList::append(const platform::Image& frame, std::optional<Change> change) {
    std::unique_lock lock(mutex_);
    const platform::SizeF nominal = frame.isEmpty() ? platform::SizeF{} : frame.size();
    const auto frameNumber = static_cast<std::uint32_t>(frameToStored_.size());
    journal::FrameRecord record;
    record.frameNumber = frameNumber;
    record.sourceFrame = frameNumber;
    record.nominalWidth = nominal.width;
    record.nominalHeight = nominal.height;
    record.captureTimeUs = journal_ ? captureTimeUs() : 0;
    if (!frameToStored_.empty() && samePicture(frame, lastAppended_)) {
        const Stored& repeated = stored_[frameToStored_.back()];
        frameToStored_.push_back(frameToStored_.back());
        nominalSizes_.push_back(nominal);
        // A repeat of an empty frame has no pixels to point at.
        record.kind = repeated.width == 0 ? journal::FrameKind::Empty : journal::FrameKind::Repeat;
        if (repeated.width != 0) {
            record.sourceFrame = repeated.firstFrame;
            record.width = repeated.width;
            record.height = repeated.height;
            record.area = {0, 0, repeated.width, repeated.height};
        }
        std::shared_ptr<journal::JournalWriter> journal = journal_;
        evictDurable();
        lock.unlock();
        if (journal) {
            journal->append(record);
        }
        return;
    }
    workDone_.wait(lock, [this] { return queue_.size() + inFlight_ < options_.maxBacklog; });

    const auto index = static_cast<std::uint32_t>(stored_.size());
    if (latestKey_ > 0 && latestKey_ < index && sinceKey_ > int(index - latestKey_)) {
        sinceKey_ = int(index - latestKey_);
    }
    Stored stored;
    stored.firstFrame = frameNumber;
    std::shared_ptr<journal::JournalWriter> emptyFrameJournal;
    if (!frame.isEmpty()) {
        // A delta needs a previous frame of the same dimensions.
        const bool newDimensions = lastAppended_.isEmpty() || !sameDimensions(frame, lastAppended_);
        if (newDimensions) {
            lastKeyPackedBytes_ = 0;
            lastDeltaRawBytes_ = tightSize(frame.pixelWidth(), frame.pixelHeight());
            deltasLosing_ = false;
            deltaTrialSpacing_ = kDeltaTrialEvery;
        }
        bool key = sinceKey_ == 0 || sinceKey_ >= options_.keyFrameInterval || newDimensions;
        bool fullMotionKey = false;
        if (!key && deltasLosing_) {
            deltaTrialCountdown_ =
                deltaTrialCountdown_ > 0 ? deltaTrialCountdown_ - 1 : deltaTrialSpacing_ - 1;
            key = deltaTrialCountdown_ > 0;
            fullMotionKey = key && options_.fastFullMotionKeys;
        }
        sinceKey_ = key ? 1 : sinceKey_ + 1;
        std::optional<PixelRect> changed;
        if (change && samePicture(change->since, lastAppended_)) {
            changed = change->area;
        }
        const PixelRect part =
            deltaPartOf(key ? std::nullopt : changed, frame.pixelWidth(), frame.pixelHeight());
        stored.width = frame.pixelWidth();
        stored.height = frame.pixelHeight();
        stored.key = key;
        stored.raw = frame;
        stored.packing.part = part;
        stored.packing.rawBytes = tightSize(part.width, part.height);
        pendingBytes_ += tightSize(frame.pixelWidth(), frame.pixelHeight());
        record.width = frame.pixelWidth();
        record.height = frame.pixelHeight();
        queue_.push_back({index, generation_, frame, key ? platform::Image{} : lastAppended_,
                          key ? options_.compressionLevel : options_.deltaCompressionLevel,
                          fullMotionKey, part, journal_, record});
        workAvailable_.notify_one();
    } else {
        sinceKey_ = 0;
        emptyFrameJournal = journal_;
    }
    stored_.push_back(std::move(stored));
    frameToStored_.push_back(index);
    nominalSizes_.push_back(nominal);
    lastAppended_ = frame;
    evictDurable();
    lock.unlock();
    if (emptyFrameJournal) {
        record.kind = journal::FrameKind::Empty;
        emptyFrameJournal->append(record);
    }
}

void CompressedFrameList::clear() {
    std::unique_lock lock(mutex_);
    queue_.clear();
    workDone_.wait(lock, [this] { return inFlight_ == 0; });
    ++generation_;
    stored_.clear();
    frameToStored_.clear();
    nominalSizes_.clear();
    packedBytes_ = 0;
    pendingBytes_ = 0;
    sinceKey_ = 0;
    latestKey_ = 0;
    lastKeyPackedBytes_ = 0;
    lastDeltaRawBytes_ = 0;
    deltasLosing_ = false;
    deltaTrialCountdown_ = 0;
    deltaTrialSpacing_ = kDeltaTrialEvery;
    lastAppended_ = {};
    cache_ = {};
    buffers_->drop();
    journal_.reset();
    payloads_.reset();
    evictCursor_ = 0;
    evictedCount_ = 0;
    workDone_.notify_all();
}

void CompressedFrameList::setJournal(std::shared_ptr<journal::JournalWriter> journal) {
    std::lock_guard lock(mutex_);
    payloads_ = journal;
    journal_ = std::move(journal);
    journalStart_ = std::chrono::steady_clock::now();
}

std::int64_t CompressedFrameList::captureTimeUs() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 journalStart_)
        .count();
}

bool CompressedFrameList::restore(const journal::JournalScan& scan,
                                  std::shared_ptr<const journal::FramePayloads> payloads,
                                  std::optional<std::uint64_t> availableMemory) {
    std::lock_guard lock(mutex_);
    if (scan.header.payloadFormat < kOldestPayloadFormat ||
        scan.header.payloadFormat > kPayloadFormat || !frameToStored_.empty()) {
        return false;
    }
    try {
        const journal::RecoveryPlan plan = journal::planRecovery(scan);
        if (!plan.fitsIn(availableMemory)) {
            return false;
        }
        restoreFrames(scan, plan);
    } catch (const std::bad_alloc&) {
        // More records than memory can list: nothing is restored.
        stored_.clear();
        frameToStored_.clear();
        nominalSizes_.clear();
        evictedCount_ = 0;
        return false;
    }
    payloads_ = std::move(payloads);
    evictCursor_ = static_cast<std::uint32_t>(stored_.size());
    return true;
}

void CompressedFrameList::restoreFrames(const journal::JournalScan& scan,
                                        const journal::RecoveryPlan& plan) {
    constexpr auto kNotStored = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> storedOf(scan.frames.size(), kNotStored);
    for (const std::uint32_t number : plan.frames) {
        const journal::FrameRecord& record = scan.frames[number];
        const platform::SizeF nominal{record.nominalWidth, record.nominalHeight};
        if (record.kind == journal::FrameKind::Repeat) {
            frameToStored_.push_back(storedOf[record.sourceFrame]);
            nominalSizes_.push_back(nominal);
            continue;
        }
        // Empty frames in a row are one stored frame, as when they were appended.
        if (record.kind == journal::FrameKind::Empty && !frameToStored_.empty() &&
            stored_[frameToStored_.back()].width == 0) {
            frameToStored_.push_back(frameToStored_.back());
            nominalSizes_.emplace_back();
            continue;
        }
        Stored stored;
        stored.firstFrame = number;
        if (journal::carriesData(record.kind)) {
            stored.width = record.width;
            stored.height = record.height;
            stored.key = record.kind == journal::FrameKind::Key;
            stored.packing.part = {record.area.x, record.area.y, record.area.width,
                                   record.area.height};
            stored.evicted = true;
            ++evictedCount_;
        }
        storedOf[number] = static_cast<std::uint32_t>(stored_.size());
        frameToStored_.push_back(storedOf[number]);
        nominalSizes_.push_back(record.kind == journal::FrameKind::Empty ? platform::SizeF{}
                                                                         : nominal);
        stored_.push_back(std::move(stored));
    }
}

std::size_t CompressedFrameList::evictedFrameCount() const {
    std::lock_guard lock(mutex_);
    return evictedCount_;
}

void CompressedFrameList::evictDurable() {
    if (!journal_ || packedBytes_ <= options_.residentPackedBytes || journal_->stopped()) {
        return;
    }
    const std::uint32_t durable = journal_->durableFrameCount();
    while (evictCursor_ < stored_.size() && packedBytes_ > options_.residentPackedBytes) {
        Stored& stored = stored_[evictCursor_];
        if (stored.firstFrame >= durable || !stored.raw.isEmpty() || stored.becomingKey) {
            return;
        }
        if (stored.packing.packed) {
            packedBytes_ -=
                stored.packing.packed->size() + stored.packing.bands.size() * sizeof(Band);
            stored.packing.packed = nullptr;
            stored.packing.bands = {};
            stored.evicted = true;
            ++evictedCount_;
        }
        ++evictCursor_;
    }
}

std::size_t CompressedFrameList::size() const {
    std::lock_guard lock(mutex_);
    return frameToStored_.size();
}

std::size_t CompressedFrameList::storedFrameCount() const {
    std::lock_guard lock(mutex_);
    return stored_.size();
}

std::size_t CompressedFrameList::memoryUsed() const {
    std::lock_guard lock(mutex_);
    std::size_t cache = 0;
    for (const CacheSlot& slot : cache_) {
        cache += tightSize(slot.image.pixelWidth(), slot.image.pixelHeight());
    }
    return packedBytes_ + pendingBytes_ + cache + buffers_->idleBytes() +
           frameToStored_.capacity() * sizeof(std::uint32_t) +
           nominalSizes_.capacity() * sizeof(platform::SizeF) + stored_.size() * sizeof(Stored);
}

void CompressedFrameList::waitUntilPacked() const {
    std::unique_lock lock(mutex_);
    workDone_.wait(lock, [this] { return queue_.empty() && inFlight_ == 0; });
}

bool CompressedFrameList::keyNeeded(std::uint32_t storedIndex, const Packing& delta) const {
    if (lastKeyPackedBytes_ > 0 &&
        double(delta.packed->size()) >= kNearlyKeySize * double(lastKeyPackedBytes_)) {
        return true;
    }
    // The work of a seek to this frame: every delta back to the key. A frame still being packed
    // counts as much as the latest delta packed, within its area.
    const Stored& self = stored_[storedIndex];
    const std::size_t budget =
        tightSize(self.width, self.height) * std::size_t(std::max(options_.deltaFramesPerKey, 1));
    std::size_t work = delta.rawBytes;
    int frames = 1;
    for (std::uint32_t j = storedIndex; j-- > 0 && !stored_[j].key && !stored_[j].becomingKey;) {
        const Stored& before = stored_[j];
        work += before.raw.isEmpty() ? before.packing.rawBytes
                                     : std::min(before.packing.rawBytes, lastDeltaRawBytes_);
        ++frames;
        if (work > budget || frames >= options_.keyFrameInterval) {
            return true;
        }
    }
    return work > budget;
}

void CompressedFrameList::store(std::uint32_t storedIndex, Packing packing, bool key,
                                bool fastKey) {
    Stored& stored = stored_[storedIndex];
    pendingBytes_ -= tightSize(stored.width, stored.height);
    packedBytes_ += packing.packed->size() + packing.bands.size() * sizeof(Band);
    if (!key) {
        lastDeltaRawBytes_ = packing.rawBytes;
    } else {
        // A delta is weighed against what a key takes at the same packing.
        if (!fastKey) {
            lastKeyPackedBytes_ = packing.packed->size();
        }
        if (!stored.key) {
            latestKey_ = std::max(latestKey_, storedIndex);
        }
    }
    stored.key = key;
    stored.packing = std::move(packing);
    stored.raw = {};
}

void CompressedFrameList::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        workAvailable_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            return;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++inFlight_;
        lock.unlock();
        const bool delta = !job.previous.isEmpty();
        Packing packing = delta ? packDelta(job.frame, job.previous, job.part, job.level)
                                : packKey(job.frame, job.level, job.fast);
        lock.lock();
        bool key = !delta;
        if (delta && packing.packed && job.generation == generation_ &&
            keyNeeded(job.index, packing)) {
            const bool lostOnSize =
                lastKeyPackedBytes_ > 0 &&
                double(packing.packed->size()) >= kNearlyKeySize * double(lastKeyPackedBytes_);
            deltaTrialSpacing_ = lostOnSize && deltasLosing_
                                     ? std::min(deltaTrialSpacing_ * 2, kLongestDeltaTrialSpacing)
                                     : kDeltaTrialEvery;
            deltasLosing_ = lostOnSize;
            // Still full motion: packed as the keys around it are.
            const bool fastKey = lostOnSize && options_.fastFullMotionKeys;
            stored_[job.index].becomingKey = true;
            lock.unlock();
            Packing asKey = packKey(job.frame, options_.compressionLevel, fastKey);
            lock.lock();
            if (job.generation == generation_) {
                stored_[job.index].becomingKey = false;
            }
            if (asKey.packed) {
                packing = std::move(asKey);
                key = true;
                job.fast = fastKey;
            }
        } else if (delta && packing.packed) {
            deltasLosing_ = false;
            deltaTrialSpacing_ = kDeltaTrialEvery;
        }
        // A failed packing keeps the raw frame: nothing is lost.
        const bool current = job.generation == generation_;
        Packing journaled;
        if (current && packing.packed) {
            if (job.journal) {
                journaled = packing;
            }
            store(job.index, std::move(packing), key, key && job.fast);
            evictDurable();
        }
        lock.unlock();
        if (current) {
            journalPacked(job, journaled, key);
        }
        job = {};  // release the raw frames outside the lock
        lock.lock();
        --inFlight_;
        workDone_.notify_all();
    }
}

const platform::Image* CompressedFrameList::cached(std::uint32_t storedIndex) const {
    for (CacheSlot& slot : cache_) {
        if (!slot.image.isEmpty() && slot.stored == storedIndex) {
            slot.lastUse = ++cacheClock_;
            return &slot.image;
        }
    }
    return nullptr;
}

void CompressedFrameList::remember(std::uint32_t storedIndex, const platform::Image& image) const {
    CacheSlot* target = &cache_[0];
    for (CacheSlot& slot : cache_) {
        if (!slot.image.isEmpty() && slot.stored == storedIndex) {
            target = &slot;
            break;
        }
        if (slot.lastUse < target->lastUse) {
            target = &slot;
        }
    }
    target->stored = storedIndex;
    target->image = image;
    target->lastUse = ++cacheClock_;
    // Large frames: fewer of them, oldest out first.
    for (;;) {
        std::size_t bytes = 0;
        CacheSlot* oldest = nullptr;
        for (CacheSlot& slot : cache_) {
            if (slot.image.isEmpty()) {
                continue;
            }
            bytes += tightSize(slot.image.pixelWidth(), slot.image.pixelHeight());
            if (&slot != target && (!oldest || slot.lastUse < oldest->lastUse)) {
                oldest = &slot;
            }
        }
        if (bytes <= kCacheBytes || !oldest) {
            return;
        }
        oldest->image = {};
    }
}

void CompressedFrameList::releaseDecodeCache() {
    std::lock_guard lock(mutex_);
    cache_ = {};
    buffers_->drop();
#if defined(__GLIBC__)
    // The freed frames sit in the readers' arenas otherwise.
    malloc_trim(0);
#endif
}

CompressedFrameList::Chain CompressedFrameList::chainFor(std::uint32_t storedIndex) const {
    Chain chain;
    chain.width = stored_[storedIndex].width;
    chain.height = stored_[storedIndex].height;
    if (chain.width == 0) {
        return chain;
    }
    for (std::uint32_t j = storedIndex;; --j) {
        const Stored& stored = stored_[j];
        if (const platform::Image* image = cached(j)) {
            chain.base = *image;
            break;
        }
        if (!stored.raw.isEmpty()) {
            chain.base = stored.raw;
            break;
        }
        if (stored.key) {
            chain.key = stored.packing.packed;
            chain.fromKey = true;
            chain.keyFrame = stored.firstFrame;
            break;
        }
        chain.deltas.push_back(stored.packing);
        chain.deltaFrames.push_back(stored.firstFrame);
    }
    std::reverse(chain.deltas.begin(), chain.deltas.end());
    std::reverse(chain.deltaFrames.begin(), chain.deltaFrames.end());
    chain.payloads = payloads_;
    chain.tag = bufferTag(storedIndex);
    if (chain.deltas.empty() && !chain.key) {
        return chain;  // the base is the frame: nothing to decode
    }
    findReusableBuffer(storedIndex, chain);
    return chain;
}

std::uint64_t CompressedFrameList::bufferTag(std::uint32_t storedIndex) const {
    return (generation_ & 0xffffffffu) << 32 | (std::uint64_t{storedIndex} + 1);
}

// Bringing an idle buffer's earlier frame forward touches only what changed since; it is
// chosen when that is less than half a frame, cheaper than copying the base.
void CompressedFrameList::findReusableBuffer(std::uint32_t storedIndex, Chain& chain) const {
    const std::size_t frameBytes = tightSize(chain.width, chain.height);
    std::uint32_t best = 0;
    bool found = false;
    const auto consider = [&](std::uint32_t held) {
        if (held > storedIndex || storedIndex - held > kReuseReach || (found && held <= best)) {
            return false;
        }
        std::size_t work = 0;
        for (std::uint32_t k = held + 1; k <= storedIndex; ++k) {
            const Stored& step = stored_[k];
            if (step.key || step.becomingKey || !step.raw.isEmpty() || !step.packing.packed ||
                step.width != chain.width || step.height != chain.height) {
                return false;
            }
            work += step.packing.rawBytes;
        }
        if (work >= frameBytes / 2) {
            return false;
        }
        best = held;
        found = true;
        return true;
    };
    // A cached frame that only the cache holds is changed in place and cached anew. The chain's
    // own copy of its base does not count.
    CacheSlot* fromCache = nullptr;
    for (CacheSlot& slot : cache_) {
        const long ours = slot.image.sharesPixelsWith(chain.base) ? 2 : 1;
        if (!slot.image.isEmpty() && slot.image.pixelHolders() == ours &&
            slot.image.pixelWidth() == chain.width && slot.image.pixelHeight() == chain.height &&
            consider(slot.stored)) {
            fromCache = &slot;
        }
    }
    std::uint64_t idleTag = 0;
    for (const std::uint64_t tag : buffers_->idleTags(frameBytes)) {
        if (tag >> 32 == (generation_ & 0xffffffffu) &&
            consider(static_cast<std::uint32_t>(tag) - 1)) {
            idleTag = tag;
        }
    }
    if (!found) {
        return;
    }
    if (idleTag != 0) {
        chain.reuseTag = idleTag;
    } else {
        chain.reuseImage = std::move(fromCache->image);
        fromCache->image = {};
    }
    for (std::uint32_t k = best + 1; k <= storedIndex; ++k) {
        chain.reuseDeltas.push_back(stored_[k].packing);
    }
}

// Applies deltas in order to the frame in `out` (rows of `rowBytes`); false on a damaged delta.
namespace {

constexpr std::size_t kDeltaSliceBytes = std::size_t{1} << 20;

}  // namespace

bool CompressedFrameList::applyDeltas(const std::vector<Packing>& deltas, std::uint8_t* out,
                                      std::size_t rowBytes, std::size_t streamedDeltaBytes) {
    thread_local std::vector<std::uint8_t> delta;
    for (const auto& step : deltas) {
        if (step.rawBytes == 0) {
            continue;
        }
        if (step.rawBytes > streamedDeltaBytes) {
            if (!applyStreamedDelta(step, out, rowBytes)) {
                return false;
            }
            continue;
        }
        if (delta.size() < step.rawBytes) {
            delta.resize(step.rawBytes);
        }
        if (!unpackInto(step.packed, delta.data(), step.rawBytes)) {
            return false;
        }
        const std::uint8_t* changes = delta.data();
        for (const auto& band : step.bands) {
            const std::size_t bandRow = static_cast<std::size_t>(band.width) * 4;
            for (int y = band.top; y < band.top + band.rows; ++y) {
                std::uint8_t* row =
                    out + (step.part.y + y) * rowBytes + (step.part.x + band.left) * 4;
                xorBytes(row, row, changes, bandRow);
                changes += bandRow;
            }
        }
    }
    return true;
}

bool CompressedFrameList::applyStreamedDelta(const Packing& step, std::uint8_t* out,
                                             std::size_t rowBytes) {
    thread_local std::vector<std::uint8_t> slice(kDeltaSliceBytes);
    ZSTD_DCtx* stream = contexts().decompress;
    ZSTD_DCtx_reset(stream, ZSTD_reset_session_only);
    ZSTD_inBuffer in{step.packed->data(), step.packed->size(), 0};
    std::size_t band = 0;
    int y = step.bands.empty() ? 0 : step.bands[0].top;
    std::size_t column = 0;  // bytes of the current row already applied
    std::size_t done = 0;
    std::size_t status = 1;
    while (done < step.rawBytes) {
        ZSTD_outBuffer slab{slice.data(), std::min(slice.size(), step.rawBytes - done), 0};
        status = ZSTD_decompressStream(stream, &slab, &in);
        if (ZSTD_isError(status) || (slab.pos == 0 && in.pos == in.size)) {
            return false;
        }
        for (std::size_t k = 0; k < slab.pos;) {
            if (band >= step.bands.size()) {
                return false;
            }
            const Band& b = step.bands[band];
            const std::size_t bandRow = static_cast<std::size_t>(b.width) * 4;
            const std::size_t n = std::min(bandRow - column, slab.pos - k);
            std::uint8_t* target =
                out + (step.part.y + y) * rowBytes + (step.part.x + b.left) * 4 + column;
            xorBytes(target, target, slice.data() + k, n);
            k += n;
            column += n;
            if (column == bandRow) {
                column = 0;
                if (++y == b.top + b.rows && ++band < step.bands.size()) {
                    y = step.bands[band].top;
                }
            }
        }
        done += slab.pos;
    }
    // Exactly the delta's bytes, and the packed frame ends there.
    return status == 0;
}

platform::Image CompressedFrameList::decode(const Chain& chain) const {
    if (chain.width == 0) {
        return {};
    }
    if (!chain.base.isEmpty() && chain.deltas.empty()) {
        return chain.base;
    }
    const std::size_t size = tightSize(chain.width, chain.height);
    const std::size_t rowBytes = static_cast<std::size_t>(chain.width) * 4;
    if (!chain.reuseImage.isEmpty()) {
        platform::Image image = chain.reuseImage;
        auto* pixels = const_cast<std::uint8_t*>(image.bits());  // held by no one else
        if (!buffers_->retag(pixels, 0) ||
            !applyDeltas(chain.reuseDeltas, pixels, rowBytes, options_.streamedDeltaBytes)) {
            return {};
        }
        buffers_->retag(pixels, chain.tag);
        return image;
    }
    if (chain.reuseTag != 0) {
        // Taken by another reader meanwhile: decode as usual.
        if (std::unique_ptr<std::uint8_t[]> held = buffers_->takeTagged(size, chain.reuseTag)) {
            if (!applyDeltas(chain.reuseDeltas, held.get(), rowBytes,
                             options_.streamedDeltaBytes)) {
                return {};
            }
            return buffers_->adopt(std::move(held), size, chain.width, chain.height,
                                   static_cast<int>(rowBytes), chain.tag);
        }
    }
    std::unique_ptr<std::uint8_t[]> buffer = buffers_->take(size);
    std::uint8_t* out = buffer.get();
    // Every byte is written below: from the key frame, or from the base frame's rows.
    if (chain.key) {
        if (!unpackInto(chain.key, out, size)) {
            return {};
        }
    } else {
        for (int y = 0; y < chain.height; ++y) {
            std::memcpy(out + y * rowBytes, chain.base.row(y), rowBytes);
        }
    }
    if (!applyDeltas(chain.deltas, out, rowBytes, options_.streamedDeltaBytes)) {
        return {};
    }
    return buffers_->adopt(std::move(buffer), size, chain.width, chain.height,
                           static_cast<int>(rowBytes), chain.tag);
}

platform::Image CompressedFrameList::frame(std::size_t index) const {
    Chain chain;
    std::uint32_t storedIndex = 0;
    std::uint64_t generation = 0;
    platform::SizeF nominal;
    {
        std::lock_guard lock(mutex_);
        if (index >= frameToStored_.size()) {
            return {};
        }
        storedIndex = frameToStored_[index];
        nominal = nominalSizes_[index];
        generation = generation_;
        chain = chainFor(storedIndex);
    }
    platform::Image image;
    // Frames read back from a file may be more than memory can hold: such a frame is lost, the
    // others still decode.
    try {
        if (!readBack(chain)) {
            return {};
        }
        image = decode(chain);
    } catch (const std::bad_alloc&) {
        return {};
    }
    if (image.isEmpty()) {
        return {};
    }
    if (!chain.deltas.empty() || chain.key) {
        std::lock_guard lock(mutex_);
        if (generation == generation_) {
            remember(storedIndex, image);
        }
    }
    return image.withSize(nominal);
}

// A key frame's payload is its packed bytes; a delta's is its rectangles, then its packed bytes.
void CompressedFrameList::journalPacked(const Job& job, const Packing& packing, bool key) const {
    if (!job.journal) {
        return;
    }
    if (!packing.packed) {
        // Kept raw in memory; the journal cannot go on past a frame it will never get.
        job.journal->abandon("frame " + std::to_string(job.record.frameNumber) +
                             " could not be packed");
        return;
    }
    journal::FrameRecord record = job.record;
    record.kind = key ? journal::FrameKind::Key : journal::FrameKind::Delta;
    const PixelRect& part = packing.part;
    record.area = key ? journal::FrameArea{0, 0, record.width, record.height}
                      : journal::FrameArea{part.x, part.y, part.width, part.height};
    if (key) {
        job.journal->append(record, packing.packed);
        return;
    }
    auto payload = std::make_shared<std::vector<std::uint8_t>>();
    payload->reserve(4 + packing.bands.size() * 16 + packing.packed->size());
    putInt(*payload, static_cast<std::int32_t>(packing.bands.size()));
    for (const Band& band : packing.bands) {
        for (const std::int32_t value : {band.top, band.rows, band.left, band.width}) {
            putInt(*payload, value);
        }
    }
    payload->insert(payload->end(), packing.packed->begin(), packing.packed->end());
    job.journal->append(record, std::move(payload));
}

bool CompressedFrameList::readBack(Chain& chain) {
    if (chain.fromKey && !chain.key) {
        std::optional<std::vector<std::uint8_t>> bytes =
            chain.payloads ? chain.payloads->payload(chain.keyFrame) : std::nullopt;
        if (!bytes) {
            return false;
        }
        chain.key = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
    }
    for (std::size_t i = 0; i < chain.deltas.size(); ++i) {
        Packing& delta = chain.deltas[i];
        if (delta.packed) {
            continue;
        }
        std::optional<std::vector<std::uint8_t>> bytes =
            chain.payloads ? chain.payloads->payload(chain.deltaFrames[i]) : std::nullopt;
        if (!bytes || bytes->size() < 4) {
            return false;
        }
        const std::size_t count = static_cast<std::uint32_t>(getInt(bytes->data()));
        if (count > (bytes->size() - 4) / 16) {
            return false;
        }
        delta.bands.clear();
        delta.rawBytes = 0;
        const PixelRect& part = delta.part;
        for (std::size_t b = 0; b < count; ++b) {
            const std::uint8_t* at = bytes->data() + 4 + b * 16;
            const Band band{getInt(at), getInt(at + 4), getInt(at + 8), getInt(at + 12)};
            // The rectangles come from a file: each must lie within the delta's area.
            if (band.top < 0 || band.rows <= 0 || band.left < 0 || band.width <= 0 ||
                band.top > part.height - band.rows || band.left > part.width - band.width) {
                return false;
            }
            delta.rawBytes += tightSize(band.width, band.rows);
            delta.bands.push_back(band);
        }
        delta.packed = std::make_shared<const std::vector<std::uint8_t>>(
            bytes->begin() + static_cast<std::ptrdiff_t>(4 + count * 16), bytes->end());
    }
    return true;
}

}  // namespace recording
