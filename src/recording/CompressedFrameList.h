#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Image.h"
#include "recording/PreviewCrop.h"

namespace journal {
class FramePayloads;
class JournalWriter;
struct JournalScan;
}  // namespace journal

namespace recording {

// The frames of a recording, held in memory compressed: each frame is stored as the zstd-packed
// XOR with the frame before it, with a key frame (packed on its own) every `keyFrameInterval`
// stored frames so any frame decodes from at most that many deltas. A delta covers the whole
// frame, or only the part the caller says changed. Packing runs on worker
// threads; a frame is readable at once, from its raw pixels until it is packed. A frame that
// shares its pixels with the frame appended before it is stored once.
//
// With a journal attached, every frame is also appended to it, and packed frames the journal has
// synced to the disk may leave memory (beyond `residentPackedBytes`): they are read back from the
// journal when decoded.
//
// Thread contract: one owner thread (the main thread) appends, clears, attaches a journal and
// restores; every other method may be called from any thread, concurrently.
class CompressedFrameList {
  public:
    struct Options {
        int keyFrameInterval = 8;
        int workerThreads = 0;       // 0: 2 with 4 usable cores or more, else 1
        std::size_t maxBacklog = 8;  // raw frames waiting to be packed
        int compressionLevel = 1;
        // Deltas larger than this stream as they unpack, so no thread keeps a buffer that size.
        std::size_t streamedDeltaBytes = std::size_t{32} << 20;
        // Packed bytes kept in memory while older ones are safe in the journal.
        std::size_t residentPackedBytes = std::size_t{64} << 20;
    };

    // What the journal's payloads are: zstd-packed BGRA rows of width * 4 bytes, a delta being
    // the XOR with the frame before it over its area. Raise it when the packing changes.
    static constexpr std::uint32_t kPayloadFormat = 1;

    CompressedFrameList();
    explicit CompressedFrameList(Options options);
    ~CompressedFrameList();
    CompressedFrameList(const CompressedFrameList&) = delete;
    CompressedFrameList& operator=(const CompressedFrameList&) = delete;

    // Owner thread. Takes a reference, no copy; waits only while the backlog is full.
    // `change`, when given, says where `frame` may differ from another frame; when that is the
    // frame appended before it, only that part is packed as its delta.
    struct Change {
        platform::Image since;
        PixelRect area;  // pixels, x from the left, y from the top
    };
    void append(const platform::Image& frame, std::optional<Change> change = std::nullopt);
    // Owner thread. Drops every frame and the work not yet started; waits for packing in progress.
    void clear();

    // Owner thread, on an empty list (after clear): frames appended from now on go to `journal`
    // too. Null detaches it; so does clear().
    void setJournal(std::shared_ptr<journal::JournalWriter> journal);
    // Owner thread, on an empty list: the frames of a recovered journal, every one read back from
    // `payloads` when decoded. False (the list left empty) for a payload format it does not know.
    bool restore(const journal::JournalScan& scan,
                 std::shared_ptr<const journal::FramePayloads> payloads);
    // Any thread. Stored frames whose packed bytes are in the journal only.
    std::size_t evictedFrameCount() const;

    // Any thread.
    std::size_t size() const;
    // Any thread. The frame at `index` with its nominal size, exact to the byte (rows packed to
    // width * 4 bytes); an empty image for an index out of range. Reading frames in order decodes
    // one delta per frame.
    platform::Image frame(std::size_t index) const;
    // Any thread. Bytes held: packed frames, raw frames still waiting, the decode cache.
    std::size_t memoryUsed() const;
    // Any thread. Frames stored apart from their repeats.
    std::size_t storedFrameCount() const;
    // Any thread. Returns once every appended frame is packed.
    void waitUntilPacked() const;
    // Any thread. Forgets the recently decoded frames (after a pass that read them all).
    void releaseDecodeCache();

  private:
    struct Stored;
    struct Job;
    struct Chain;

    void workerLoop();
    Chain chainFor(std::uint32_t storedIndex) const;  // caller holds mutex_
    static platform::Image decode(const Chain& chain, std::size_t streamedDeltaBytes);
    // Fills in the chain's payloads that left memory; false when one cannot be read back.
    bool readBack(Chain& chain) const;
    void journalPacked(const Job& job, const std::shared_ptr<const std::vector<std::uint8_t>>& packed);
    void evictDurable();  // caller holds mutex_
    std::int64_t captureTimeUs() const;

    Options options_;
    mutable std::mutex mutex_;
    mutable std::condition_variable workAvailable_;
    mutable std::condition_variable workDone_;
    std::deque<Stored> stored_;
    std::vector<std::uint32_t> frameToStored_;
    std::vector<platform::SizeF> nominalSizes_;
    std::deque<Job> queue_;
    std::size_t inFlight_ = 0;
    std::uint64_t generation_ = 0;
    std::size_t packedBytes_ = 0;
    std::size_t pendingBytes_ = 0;
    int sinceKey_ = 0;
    bool stopping_ = false;
    platform::Image lastAppended_;  // owner thread

    std::shared_ptr<journal::JournalWriter> journal_;
    // Where evicted payloads come from: the journal being written, or a recovered one.
    std::shared_ptr<const journal::FramePayloads> payloads_;
    std::chrono::steady_clock::time_point journalStart_;
    std::uint32_t evictCursor_ = 0;  // stored frames below it were looked at for eviction
    std::size_t evictedCount_ = 0;

    // Recently decoded frames: the frame writer's threads read neighbouring frames at once, and
    // each finds a neighbour here to start from instead of its key frame. At most 256 MiB, but
    // always the last one.
    struct CacheSlot {
        std::uint32_t stored = 0;
        std::uint64_t lastUse = 0;
        platform::Image image;  // empty: unused
    };
    static constexpr std::size_t kCacheSlots = 4;
    mutable std::array<CacheSlot, kCacheSlots> cache_;
    mutable std::uint64_t cacheClock_ = 0;
    const platform::Image* cached(std::uint32_t storedIndex) const;  // caller holds mutex_
    void remember(std::uint32_t storedIndex, const platform::Image& image) const;  // same

    std::vector<std::thread> workers_;
};

}  // namespace recording
