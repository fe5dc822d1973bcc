#include "recording/CompressedFrameList.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>

#include "journal/JournalReader.h"
#include "journal/JournalWriter.h"
#include "platform/UsableCores.h"

namespace recording {

namespace {

using Packed = std::shared_ptr<const std::vector<std::uint8_t>>;

std::size_t tightSize(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// dst = a ^ b over n bytes, a word at a time.
void xorBytes(std::uint8_t* dst, const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    std::size_t i = 0;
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

bool unpackInto(const Packed& packed, std::uint8_t* out, std::size_t size) {
    const std::size_t n =
        ZSTD_decompressDCtx(contexts().decompress, out, size, packed->data(), packed->size());
    return !ZSTD_isError(n) && n == size;
}

// The decoded frames the cache may hold together; it always keeps the last one.
constexpr std::size_t kCacheBytes = std::size_t{256} << 20;

}  // namespace

// What a delta covers: the whole frame, or a rectangle of it.
struct DeltaArea {
    bool whole = true;
    PixelRect part;
};

struct CompressedFrameList::Stored {
    int width = 0;
    int height = 0;
    bool key = true;
    Packed packed;        // null while waiting, and for an empty frame
    platform::Image raw;  // the frame until it is packed
    DeltaArea area;       // for a delta
    std::uint32_t firstFrame = 0;  // the frame number it was appended as
    bool evicted = false;          // its packed bytes are in the journal only
};

struct CompressedFrameList::Job {
    std::uint32_t index = 0;
    std::uint64_t generation = 0;
    platform::Image frame;
    platform::Image previous;  // empty for a key frame
    int level = 1;
    DeltaArea area;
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
    std::vector<std::pair<Packed, DeltaArea>> deltas;
    // For payloads that left memory (null above): the frames to read back from `payloads`.
    bool fromKey = false;
    std::uint32_t keyFrame = 0;
    std::vector<std::uint32_t> deltaFrames;
    std::shared_ptr<const journal::FramePayloads> payloads;
};

namespace {

// XORs a packed delta of `part` into `out` one slice at a time as it unpacks, so decoding needs
// no frame-sized buffer beside the result (a 7680 x 4320 delta alone is 127 MiB).
bool xorUnpackedInto(const Packed& packed, std::uint8_t* out, std::size_t outRowBytes,
                     const PixelRect& part) {
    const std::size_t partRow = static_cast<std::size_t>(part.width) * 4;
    const std::size_t total = partRow * static_cast<std::size_t>(part.height);
    thread_local std::vector<std::uint8_t> slice(std::size_t{1} << 20);
    ZSTD_DCtx* stream = contexts().decompress;
    ZSTD_DCtx_reset(stream, ZSTD_reset_session_only);
    ZSTD_inBuffer in{packed->data(), packed->size(), 0};
    std::size_t done = 0;
    std::size_t status = 1;
    while (done < total) {
        ZSTD_outBuffer slab{slice.data(), std::min(slice.size(), total - done), 0};
        status = ZSTD_decompressStream(stream, &slab, &in);
        if (ZSTD_isError(status) || (slab.pos == 0 && in.pos == in.size)) {
            return false;
        }
        for (std::size_t k = 0; k < slab.pos;) {
            const std::size_t at = done + k;
            const std::size_t row = at / partRow;
            const std::size_t column = at % partRow;
            const std::size_t n = std::min(partRow - column, slab.pos - k);
            std::uint8_t* target = out + (static_cast<std::size_t>(part.y) + row) * outRowBytes +
                                   static_cast<std::size_t>(part.x) * 4 + column;
            xorBytes(target, target, slice.data() + k, n);
            k += n;
        }
        done += slab.pos;
    }
    // Exactly the part's bytes, and the packed frame ends there.
    return status == 0;
}

// Packs one frame, or its XOR with the previous frame over `area`, into a right-sized buffer.
Packed packFrame(const platform::Image& frame, const platform::Image& previous, DeltaArea area,
                 int level, std::vector<std::uint8_t>& scratch) {
    if (previous.isEmpty() || area.whole) {
        area.part = {0, 0, frame.pixelWidth(), frame.pixelHeight()};
    }
    const PixelRect& part = area.part;
    const std::size_t rowBytes = static_cast<std::size_t>(part.width) * 4;
    const std::size_t size = tightSize(part.width, part.height);
    const std::uint8_t* source = frame.bits();
    if (!previous.isEmpty()) {
        scratch.resize(size);
        for (int y = 0; y < part.height; ++y) {
            xorBytes(scratch.data() + y * rowBytes, frame.row(part.y + y) + part.x * 4,
                     previous.row(part.y + y) + part.x * 4, rowBytes);
        }
        source = scratch.data();
    } else if (frame.stride() != static_cast<int>(rowBytes)) {
        scratch.resize(size);
        for (int y = 0; y < part.height; ++y) {
            std::memcpy(scratch.data() + y * rowBytes, frame.row(y), rowBytes);
        }
        source = scratch.data();
    }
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

journal::FrameArea journalAreaOf(const DeltaArea& area, int width, int height) {
    if (area.whole) {
        return {0, 0, width, height};
    }
    return {area.part.x, area.part.y, area.part.width, area.part.height};
}

DeltaArea deltaAreaFromJournal(const journal::FrameArea& area, int width, int height) {
    if (area == journal::FrameArea{0, 0, width, height}) {
        return {};
    }
    return {false, {area.x, area.y, area.width, area.height}};
}

bool areaWithin(const journal::FrameArea& area, int width, int height) {
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
           area.x <= width - area.width && area.y <= height - area.height;
}

// The part of a frame of `width` x `height` a caller said changed, within the frame; never
// empty, so that every delta holds at least a pixel.
DeltaArea deltaAreaOf(const std::optional<PixelRect>& changed, int width, int height) {
    if (!changed) {
        return {};
    }
    const int left = std::clamp(changed->x, 0, width - 1);
    const int top = std::clamp(changed->y, 0, height - 1);
    const int right = std::clamp(changed->x + changed->width, left + 1, width);
    const int bottom = std::clamp(changed->y + changed->height, top + 1, height);
    return {false, {left, top, right - left, bottom - top}};
}

}  // namespace

CompressedFrameList::CompressedFrameList() : CompressedFrameList(Options{}) {}

CompressedFrameList::CompressedFrameList(Options options) : options_(options) {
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
        std::shared_ptr<journal::JournalWriter> journal = journal_;
        evictDurable();
        lock.unlock();
        if (journal) {
            // A repeat of an empty frame has no pixels to point at.
            record.kind = repeated.width == 0 ? journal::FrameKind::Empty : journal::FrameKind::Repeat;
            if (repeated.width != 0) {
                record.sourceFrame = repeated.firstFrame;
                record.width = repeated.width;
                record.height = repeated.height;
                record.area = {0, 0, repeated.width, repeated.height};
            }
            journal->append(record);
        }
        return;
    }
    workDone_.wait(lock, [this] { return queue_.size() + inFlight_ < options_.maxBacklog; });

    const auto index = static_cast<std::uint32_t>(stored_.size());
    Stored stored;
    stored.firstFrame = frameNumber;
    std::shared_ptr<journal::JournalWriter> emptyFrameJournal;
    if (!frame.isEmpty()) {
        // A delta needs a previous frame of the same dimensions.
        const bool key = sinceKey_ == 0 || sinceKey_ >= options_.keyFrameInterval ||
                         lastAppended_.isEmpty() || !sameDimensions(frame, lastAppended_);
        sinceKey_ = key ? 1 : sinceKey_ + 1;
        std::optional<PixelRect> changed;
        if (change && samePicture(change->since, lastAppended_)) {
            changed = change->area;
        }
        const DeltaArea area =
            key ? DeltaArea{} : deltaAreaOf(changed, frame.pixelWidth(), frame.pixelHeight());
        stored = {frame.pixelWidth(), frame.pixelHeight(), key, nullptr, frame, area, frameNumber};
        pendingBytes_ += tightSize(frame.pixelWidth(), frame.pixelHeight());
        record.kind = key ? journal::FrameKind::Key : journal::FrameKind::Delta;
        record.width = frame.pixelWidth();
        record.height = frame.pixelHeight();
        record.area = journalAreaOf(area, frame.pixelWidth(), frame.pixelHeight());
        queue_.push_back({index, generation_, frame, key ? platform::Image{} : lastAppended_,
                          options_.compressionLevel, area, journal_, record});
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
    lastAppended_ = {};
    cache_ = {};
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
                                  std::shared_ptr<const journal::FramePayloads> payloads) {
    std::lock_guard lock(mutex_);
    if (scan.header.payloadFormat != kPayloadFormat || !frameToStored_.empty()) {
        return false;
    }
    for (const journal::FrameRecord& record : scan.frames) {
        const platform::SizeF nominal{record.nominalWidth, record.nominalHeight};
        if (record.kind == journal::FrameKind::Repeat) {
            frameToStored_.push_back(frameToStored_[record.sourceFrame]);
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
        stored.firstFrame = record.frameNumber;
        if (journal::carriesData(record.kind)) {
            const bool key = record.kind == journal::FrameKind::Key;
            // A delta decodes only on a frame of its own dimensions: what follows one that
            // does not is not recoverable as pixels.
            const bool chains = key || (!stored_.empty() && stored_.back().width == record.width &&
                                        stored_.back().height == record.height);
            if (!chains || !areaWithin(record.area, record.width, record.height)) {
                break;
            }
            stored.width = record.width;
            stored.height = record.height;
            stored.key = key;
            stored.area = deltaAreaFromJournal(record.area, record.width, record.height);
            stored.evicted = true;
            ++evictedCount_;
        }
        frameToStored_.push_back(static_cast<std::uint32_t>(stored_.size()));
        nominalSizes_.push_back(record.kind == journal::FrameKind::Empty ? platform::SizeF{}
                                                                         : nominal);
        stored_.push_back(std::move(stored));
    }
    payloads_ = std::move(payloads);
    evictCursor_ = static_cast<std::uint32_t>(stored_.size());
    return true;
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
        if (stored.firstFrame >= durable || !stored.raw.isEmpty()) {
            return;
        }
        if (stored.packed) {
            packedBytes_ -= stored.packed->size();
            stored.packed = nullptr;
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
    return packedBytes_ + pendingBytes_ + cache +
           frameToStored_.capacity() * sizeof(std::uint32_t) +
           nominalSizes_.capacity() * sizeof(platform::SizeF) + stored_.size() * sizeof(Stored);
}

void CompressedFrameList::waitUntilPacked() const {
    std::unique_lock lock(mutex_);
    workDone_.wait(lock, [this] { return queue_.empty() && inFlight_ == 0; });
}

void CompressedFrameList::workerLoop() {
    std::vector<std::uint8_t> scratch;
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
        Packed packed = packFrame(job.frame, job.previous, job.area, job.level, scratch);
        journalPacked(job, packed);
        const std::uint32_t index = job.index;
        const std::uint64_t generation = job.generation;
        job = {};  // release the raw frames outside the lock
        lock.lock();
        --inFlight_;
        // A failed packing keeps the raw frame: nothing is lost.
        if (generation == generation_ && packed) {
            Stored& stored = stored_[index];
            pendingBytes_ -= tightSize(stored.width, stored.height);
            packedBytes_ += packed->size();
            stored.packed = std::move(packed);
            stored.raw = {};
            evictDurable();
        }
        workDone_.notify_all();
    }
}

void CompressedFrameList::journalPacked(const Job& job, const Packed& packed) {
    if (!job.journal) {
        return;
    }
    if (!packed) {
        // Kept raw in memory; the journal cannot go on past a frame it will never get.
        job.journal->abandon("frame " + std::to_string(job.record.frameNumber) +
                             " could not be packed");
        return;
    }
    job.journal->append(job.record, packed);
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
            chain.key = stored.packed;
            chain.fromKey = true;
            chain.keyFrame = stored.firstFrame;
            break;
        }
        chain.deltas.emplace_back(stored.packed, stored.area);
        chain.deltaFrames.push_back(stored.firstFrame);
    }
    std::reverse(chain.deltas.begin(), chain.deltas.end());
    std::reverse(chain.deltaFrames.begin(), chain.deltaFrames.end());
    chain.payloads = payloads_;
    return chain;
}

bool CompressedFrameList::readBack(Chain& chain) const {
    auto fetch = [&chain](Packed& packed, std::uint32_t frameNumber) {
        if (packed) {
            return true;
        }
        if (!chain.payloads) {
            return false;
        }
        std::optional<std::vector<std::uint8_t>> bytes = chain.payloads->payload(frameNumber);
        if (!bytes) {
            return false;
        }
        packed = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
        return true;
    };
    if (chain.fromKey && !fetch(chain.key, chain.keyFrame)) {
        return false;
    }
    for (std::size_t i = 0; i < chain.deltas.size(); ++i) {
        if (!fetch(chain.deltas[i].first, chain.deltaFrames[i])) {
            return false;
        }
    }
    return true;
}

platform::Image CompressedFrameList::decode(const Chain& chain, std::size_t streamedDeltaBytes) {
    if (chain.width == 0) {
        return {};
    }
    if (!chain.base.isEmpty() && chain.deltas.empty()) {
        return chain.base;
    }
    const std::size_t size = tightSize(chain.width, chain.height);
    const std::size_t rowBytes = static_cast<std::size_t>(chain.width) * 4;
    std::vector<std::uint8_t> out(size);
    std::size_t next = 0;
    if (chain.key) {
        if (!unpackInto(chain.key, out.data(), size)) {
            return {};
        }
    } else if (chain.deltas[0].second.whole) {
        // Unpack the first delta straight into the result and XOR the base in.
        if (!unpackInto(chain.deltas[0].first, out.data(), size)) {
            return {};
        }
        for (int y = 0; y < chain.height; ++y) {
            std::uint8_t* row = out.data() + y * rowBytes;
            xorBytes(row, row, chain.base.row(y), rowBytes);
        }
        next = 1;
    } else {
        for (int y = 0; y < chain.height; ++y) {
            std::memcpy(out.data() + y * rowBytes, chain.base.row(y), rowBytes);
        }
    }
    thread_local std::vector<std::uint8_t> delta;
    for (; next < chain.deltas.size(); ++next) {
        const auto& [packed, area] = chain.deltas[next];
        const PixelRect part = area.whole ? PixelRect{0, 0, chain.width, chain.height} : area.part;
        const std::size_t partRow = static_cast<std::size_t>(part.width) * 4;
        const std::size_t partSize = tightSize(part.width, part.height);
        if (partSize > streamedDeltaBytes) {
            if (!xorUnpackedInto(packed, out.data(), rowBytes, part)) {
                return {};
            }
            continue;
        }
        // Smaller deltas unpack in one go into a kept buffer: faster than streaming them.
        if (delta.size() < partSize) {
            delta.resize(partSize);
        }
        if (!unpackInto(packed, delta.data(), partSize)) {
            return {};
        }
        for (int y = 0; y < part.height; ++y) {
            std::uint8_t* row = out.data() + (part.y + y) * rowBytes + part.x * 4;
            xorBytes(row, row, delta.data() + y * partRow, partRow);
        }
    }
    return platform::Image::fromBgra(chain.width, chain.height, static_cast<int>(rowBytes),
                                     std::move(out));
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
    if (!readBack(chain)) {
        return {};
    }
    platform::Image image = decode(chain, options_.streamedDeltaBytes);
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

}  // namespace recording
