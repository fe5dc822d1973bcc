#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "journal/JournalFormat.h"

namespace journal {

// Appends edit records to a journal that is no longer written, a recovered one, so that edits
// made after a recovery survive the next crash as well. The records go after the last whole
// record (a torn tail is cut off first), on a thread of their own, each synced to the disk;
// when edits come faster than the disk, only the latest is written. The caller holds the
// journal's lock (the reader of the recovery does).
//
// Thread contract: create, append and destroy on one thread.
class JournalEditAppender {
  public:
    // None, with `error` set, when the file cannot be opened for writing or its version has
    // no edit records.
    static std::unique_ptr<JournalEditAppender> open(const std::filesystem::path& path,
                                                     std::uint64_t validBytes,
                                                     std::uint32_t version,
                                                     std::string* error = nullptr);
    ~JournalEditAppender();  // writes what is queued, then closes
    JournalEditAppender(const JournalEditAppender&) = delete;
    JournalEditAppender& operator=(const JournalEditAppender&) = delete;

    // Queues the edit list (no frames and no crop: no edits). A version 2 journal keeps only
    // the frames, as it has no place for a crop. False once a write failed.
    bool append(EditListRecord edits);
    // Returns once every queued edit list is written (or a write failed).
    void waitUntilWritten();

  private:
    JournalEditAppender(int fd, std::uint64_t end, std::uint32_t version);
    void writerLoop();
    bool writeRecord(const std::vector<std::uint8_t>& record);

    int fd_;
    std::uint64_t end_;
    std::uint32_t version_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::optional<EditListRecord> pending_;
    bool writing_ = false;
    bool failed_ = false;
    bool finishing_ = false;
    std::thread writer_;
};

}  // namespace journal
