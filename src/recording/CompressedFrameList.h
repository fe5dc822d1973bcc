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
#include "recording/FrameChange.h"
#include "recording/PixelBufferPool.h"
#include "recording/PreviewCrop.h"

namespace journal {
class FramePayloads;
class JournalWriter;
struct JournalScan;
struct RecoveryPlan;
}  // namespace journal

namespace recording {

// The frames of a recording, held in memory compressed: each frame is stored as the zstd-packed
// XOR with the frame before it (only the rows that differ), or as a key frame packed on its own
// (with zstd, or with LZ4 while the whole screen keeps changing).
// A key frame is placed by need: when a delta would be nearly as large as a key, when the deltas
// since the last key would take too long to apply for a seek, and at least every
// `keyFrameInterval` stored frames. A delta covers the whole frame, or only the part the caller
// says changed. Packing runs on worker threads; a frame is readable at once, from its raw pixels
// until it is packed. A frame that shares its pixels with the frame appended before it is stored
// once.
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
        int keyFrameInterval = 300;  // at most this many stored frames from a key to the next
        // The deltas since a key hold at most this many frames' worth of changed rows, which
        // bounds the work of a seek: with one, the slowest seek unpacks about two frames.
        int deltaFramesPerKey = 1;
        int workerThreads = 0;       // 0: 2 with 4 usable cores or more, else 1
        std::size_t maxBacklog = 8;  // raw frames waiting to be packed
        int compressionLevel = 1;    // zstd level of key frames
        // And of deltas, apart: on full-motion scenes every frame is a whole-screen delta, so
        // this level is the packing's main cost (bench_frames BM_PackFullMotion compares them).
        int deltaCompressionLevel = 1;
        // While deltas lose to keys (a full-motion screen), keys are packed with LZ4: several
        // times faster than zstd for about a third more bytes.
        bool fastFullMotionKeys = true;
        // Deltas larger than this unpack a slice at a time as they are applied, so no reader
        // keeps a buffer that size (a 7680 x 4320 delta alone is 127 MiB); smaller ones unpack
        // in one go, which is faster.
        std::size_t streamedDeltaBytes = std::size_t{32} << 20;
        // Packed bytes kept in memory while older ones are safe in the journal.
        std::size_t residentPackedBytes = std::size_t{64} << 20;
    };

    // What the journal's payloads are: a key frame's packed BGRA rows of width * 4 bytes (zstd,
    // or LZ4 behind a mark); a delta's table of changed rectangles, then their zstd-packed XOR
    // with the frame before. Raise it when the packing changes; format 2 had no LZ4 keys and is
    // still read.
    static constexpr std::uint32_t kPayloadFormat = 3;
    static constexpr std::uint32_t kOldestPayloadFormat = 2;

    CompressedFrameList();
    explicit CompressedFrameList(Options options);
    ~CompressedFrameList();
    CompressedFrameList(const CompressedFrameList&) = delete;
    CompressedFrameList& operator=(const CompressedFrameList&) = delete;

    // Owner thread. Takes a reference, no copy; waits only while the backlog is full.
    // `change`, when given, says where `frame` may differ from another frame; when that is the
    // frame appended before it, only that part is packed as its delta.
    using Change = FrameChange;
    void append(const platform::Image& frame, std::optional<Change> change = std::nullopt);
    // Owner thread. Drops every frame and the work not yet started; waits for packing in progress.
    void clear();

    // Owner thread, on an empty list (after clear): frames appended from now on go to `journal`
    // too. Null detaches it; so does clear().
    void setJournal(std::shared_ptr<journal::JournalWriter> journal);
    // Owner thread, on an empty list: the frames of a recovered journal that can come back
    // (journal::planRecovery), every one read back from `payloads` when decoded. False (the list
    // left empty) for a payload format it does not know, or frames too large for
    // `availableMemory` (journal::RecoveryPlan::fitsIn); nothing is allocated for them.
    bool restore(const journal::JournalScan& scan,
                 std::shared_ptr<const journal::FramePayloads> payloads,
                 std::optional<std::uint64_t> availableMemory = std::nullopt);
    // Any thread. Stored frames whose packed bytes are in the journal only.
    std::size_t evictedFrameCount() const;

    // Any thread.
    std::size_t size() const;
    // Any thread. The frame at `index` with its nominal size, exact to the byte (rows packed to
    // width * 4 bytes); an empty image for an index out of range, or a frame that cannot be
    // read back or decoded (damaged, or too large for the memory left). Reading frames in order
    // decodes one delta per frame.
    platform::Image frame(std::size_t index) const;
    // Any thread. Bytes held: packed frames, raw frames still waiting, the decode cache and the
    // idle decode buffers.
    std::size_t memoryUsed() const;
    // Any thread. Frames stored apart from their repeats.
    std::size_t storedFrameCount() const;
    // Any thread. Returns once every appended frame is packed.
    void waitUntilPacked() const;
    // Any thread. Forgets the recently decoded frames and frees idle decode buffers (after a
    // pass that read them all).
    void releaseDecodeCache();

  private:
    struct Stored;
    struct Job;
    struct Chain;
    struct Band;
    struct Packing;

    void workerLoop();
    static Packing packKey(const platform::Image& frame, int level, bool fast);
    static Packing packDelta(const platform::Image& frame, const platform::Image& previous,
                             const PixelRect& part, int level);
    bool keyNeeded(std::uint32_t storedIndex, const Packing& delta) const;  // caller holds mutex_
    void store(std::uint32_t storedIndex, Packing packing, bool key, bool fastKey);  // same
    Chain chainFor(std::uint32_t storedIndex) const;                         // caller holds mutex_
    std::uint64_t bufferTag(std::uint32_t storedIndex) const;                // same
    void findReusableBuffer(std::uint32_t storedIndex, Chain& chain) const;  // same
    platform::Image decode(const Chain& chain) const;
    static bool applyDeltas(const std::vector<Packing>& deltas, std::uint8_t* out,
                            std::size_t rowBytes, std::size_t streamedDeltaBytes);
    static bool applyStreamedDelta(const Packing& step, std::uint8_t* out, std::size_t rowBytes);
    // Fills in the chain's payloads that left memory; false when one cannot be read back.
    static bool readBack(Chain& chain);
    void restoreFrames(const journal::JournalScan& scan,
                       const journal::RecoveryPlan& plan);  // caller holds mutex_
    void journalPacked(const Job& job, const Packing& packing, bool key) const;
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
    int sinceKey_ = 0;                    // owner's count of stored frames since its last key
    std::uint32_t latestKey_ = 0;         // the latest frame a worker made a key
    std::size_t lastKeyPackedBytes_ = 0;  // what a key of the current dimensions takes
    std::size_t lastDeltaRawBytes_ = 0;   // the latest delta's work to apply
    bool deltasLosing_ = false;           // deltas have lately been as large as keys
    int deltaTrialCountdown_ = 0;
    int deltaTrialSpacing_ = 8;  // frames from one delta tried to the next while deltas lose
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

    // Decoded frames' pixels come back here when the images go.
    std::shared_ptr<PixelBufferPool> buffers_;

    std::vector<std::thread> workers_;
};

}  // namespace recording
