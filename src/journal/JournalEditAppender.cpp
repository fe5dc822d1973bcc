#include "journal/JournalEditAppender.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace journal {

std::unique_ptr<JournalEditAppender> JournalEditAppender::open(const std::filesystem::path& path,
                                                               std::uint64_t validBytes,
                                                               std::uint32_t version,
                                                               std::string* error) {
    auto fail = [error](std::string reason) {
        if (error) {
            *error = std::move(reason);
        }
        return nullptr;
    };
    if (version < 2) {
        return fail("version " + std::to_string(version) + " journals hold no edits");
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return fail(std::strerror(errno));
    }
    // A torn tail would hide every record after it.
    if (::ftruncate(fd, static_cast<off_t>(validBytes)) != 0) {
        const int saved = errno;
        ::close(fd);
        return fail(std::strerror(saved));
    }
    return std::unique_ptr<JournalEditAppender>(new JournalEditAppender(fd, validBytes, version));
}

JournalEditAppender::JournalEditAppender(int fd, std::uint64_t end, std::uint32_t version)
    : fd_(fd), end_(end), version_(version), writer_([this] { writerLoop(); }) {}

JournalEditAppender::~JournalEditAppender() {
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    wake_.notify_one();
    writer_.join();
    ::close(fd_);
}

bool JournalEditAppender::append(EditListRecord edits) {
    {
        std::lock_guard lock(mutex_);
        if (failed_) {
            return false;
        }
        pending_ = std::move(edits);
    }
    wake_.notify_one();
    return true;
}

void JournalEditAppender::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    written_.wait(lock, [this] { return failed_ || (!pending_ && !writing_); });
}

void JournalEditAppender::writerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || finishing_; });
        if (!pending_) {
            return;  // finishing, nothing left
        }
        const std::vector<std::uint8_t> record =
            version_ >= 3 ? encodeEditList(*pending_) : encodeEdits(pending_->frames);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        const bool ok = writeRecord(record);
        lock.lock();
        writing_ = false;
        if (!ok) {
            failed_ = true;
            pending_.reset();
        }
        written_.notify_all();
        if (failed_) {
            return;
        }
    }
}

bool JournalEditAppender::writeRecord(const std::vector<std::uint8_t>& record) {
    std::size_t done = 0;
    while (done < record.size()) {
        const ssize_t n = ::pwrite(fd_, record.data() + done, record.size() - done,
                                   static_cast<off_t>(end_ + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Cut the torn record off so the file ends on a whole record.
            [[maybe_unused]] const int ignored = ::ftruncate(fd_, static_cast<off_t>(end_));
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    end_ += record.size();
    return ::fdatasync(fd_) == 0;
}

}  // namespace journal
