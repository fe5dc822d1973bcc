#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "journal/FramePayloads.h"
#include "journal/JournalFormat.h"

namespace journal {

struct JournalWriterOptions {
    std::size_t maxQueuedBytes = std::size_t(128) << 20;
    std::size_t maxQueuedFrames = 4096;
    std::chrono::milliseconds syncInterval{1000};
    // How long frames may wait in the queue. The writer wakes on this beat rather than per
    // frame: waking a sleeping thread costs the caller more than queueing the frame does.
    std::chrono::milliseconds writeInterval{100};
    // Seams for tests: write(2)- and fdatasync(2)-like functions and a clock.
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;  // default write(2)
    std::function<int(int fd)> sync;                               // default fdatasync(2)
    std::function<std::chrono::steady_clock::time_point()> clock;  // default steady_clock
};

// Appends a recording's frames to a journal file on a thread of its own. The caller never waits
// for the disk: a frame is queued and the call returns. When the queue is full or the disk fails,
// the journal stops, says so once, and keeps what it wrote; the recording is the caller's and goes
// on. Frames reach the file within the write interval and are synced to the disk at most once per
// sync interval.
//
// The file is locked (flock) while this object lives, so a scan for unfinished journals can tell
// a live recording from a crashed one.
//
// Thread contract: create, finish and destroy on one thread (the owner); the rest from any thread.
class JournalWriter : public FramePayloads {
  public:
    using Payload = std::shared_ptr<const std::vector<std::uint8_t>>;
    // Called once, from whichever thread found the fault (the caller's on a full queue, the
    // writer's on a disk error), with no lock held.
    using Stopped = std::function<void(const std::string& reason)>;
    using Options = JournalWriterOptions;

    // A new journal in `folder` (made, mode 0700, when missing) with `header` written; null with
    // `error` set when the file cannot be made.
    static std::unique_ptr<JournalWriter> create(const std::filesystem::path& folder,
                                                 const JournalHeader& header, Stopped onStopped,
                                                 Options options = {},
                                                 std::string* error = nullptr);
    ~JournalWriter() override;  // finish(Ending::Keep) unless finished
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // Queues frame `record.frameNumber`. Frames may arrive in any order (packing threads finish
    // out of order) and are written in frame order, so the file is always a prefix of the
    // recording. `payload` is required for key frames and deltas and ignored otherwise; the
    // offset, length and checksum fields are filled in here. False when the journal has stopped
    // (or stops now), or the frame was given before.
    bool append(FrameRecord record, Payload payload = nullptr);

    // Queues the edit list (no frames and no crop: no edits) to follow the frames it names; only
    // the latest one queued is written, once every frame it names is in the file. False when the
    // journal has stopped.
    bool appendEdits(EditListRecord edits);

    enum class Ending {
        Remove,  // the recording ended normally: drop what is queued, delete the file
        Keep,    // write what is queued, sync, close
    };
    void finish(Ending ending);

    bool stopped() const;
    std::string stopReason() const;
    // Frames 0 .. n-1 are in the file (readable back), or also synced to the disk.
    std::uint32_t writtenFrameCount() const;
    std::uint32_t durableFrameCount() const;
    std::uint64_t bytesWritten() const;  // the file's length, header included
    // Returns once every queued frame that can be written is written, or the journal stopped.
    void waitUntilWritten() const;
    // The payload holding frame `frameNumber`'s pixels, read back from the file and checked;
    // nothing for a frame not written yet or without pixels.
    std::optional<std::vector<std::uint8_t>> payload(std::uint32_t frameNumber) const override;
    const std::filesystem::path& path() const { return path_; }
    // Stops the journal for a reason of the caller's (a frame that will never come, say): what
    // is written stays, the reason is reported like a disk fault's.
    void abandon(const std::string& reason);

  private:
    struct Queued {
        FrameRecord record;
        Payload payload;
    };

    JournalWriter(std::filesystem::path path, int fd, int readFd, Stopped onStopped,
                  Options options);
    void writerLoop();
    // `done`: how many bytes reached the file, also on failure.
    bool writeAll(const std::uint8_t* data, std::size_t size, std::size_t* done);
    void stop(std::unique_lock<std::mutex>& lock, const std::string& reason);
    bool batchReady() const;     // caller holds mutex_
    bool underPressure() const;  // caller holds mutex_
    bool syncDue() const;        // caller holds mutex_
    bool editsReady() const;     // caller holds mutex_
    // Writer thread, lock held on entry and exit; false when the journal stopped.
    bool writeEdits(std::unique_lock<std::mutex>& lock);
    void syncNow(std::unique_lock<std::mutex>& lock);
    // Writer thread, without the lock: only this thread changes written_.
    FrameKind kindOf(std::uint32_t frame, const std::vector<FrameRecord>& batch) const;
    void assembleBatch(const std::vector<Queued>& taken, std::uint64_t start,
                       std::vector<std::uint8_t>& batch, std::vector<FrameRecord>& records,
                       std::vector<std::size_t>& recordEnds,
                       std::optional<std::string>& refused) const;

    const std::filesystem::path path_;
    const int fd_;
    const int readFd_;
    Stopped onStopped_;
    Options options_;

    mutable std::mutex mutex_;
    mutable std::condition_variable wake_;
    mutable std::condition_variable progress_;
    std::map<std::uint32_t, Queued> queue_;
    std::size_t queuedBytes_ = 0;
    std::uint32_t nextFrame_ = 0;  // the next frame to write
    bool writing_ = false;         // a batch is between the queue and the file
    bool stopped_ = false;
    bool stopping_ = false;
    bool drainBeforeStop_ = false;
    mutable bool flushRequested_ = false;
    bool finished_ = false;
    std::string stopReason_;
    std::deque<FrameRecord> written_;  // frames in the file; a deque grows without copying
    std::uint64_t bytesWritten_ = 0;
    std::uint32_t durable_ = 0;
    std::optional<EditListRecord> pendingEdits_;
    bool editsUnsynced_ = false;
    std::chrono::steady_clock::time_point lastSync_;
    std::thread thread_;
};

}  // namespace journal
