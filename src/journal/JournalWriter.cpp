#include "journal/JournalWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "journal/Crc32c.h"
#include "journal/JournalFolder.h"
#include "journal/JournalReader.h"

namespace journal {

namespace {

constexpr std::size_t kBatchBytes = std::size_t(4) << 20;

void setError(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
}

bool makeFolder(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        return true;
    }
    std::filesystem::create_directories(folder.parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        setError(error, folder.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

// The folder's entry for a new file survives a power cut only once the folder is synced.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::unique_ptr<JournalWriter> JournalWriter::create(const std::filesystem::path& folder,
                                                     const JournalHeader& header, Stopped onStopped,
                                                     Options options, std::string* error) {
    if (folder.empty()) {
        setError(error, "no folder for the journal");
        return nullptr;
    }
    if (!makeFolder(folder, error)) {
        return nullptr;
    }
    if (!options.write) {
        options.write = [](int fd, const void* data, std::size_t size) {
            return ::write(fd, data, size);
        };
    }
    if (!options.sync) {
        options.sync = [](int fd) { return ::fdatasync(fd); };
    }
    if (!options.clock) {
        options.clock = [] { return std::chrono::steady_clock::now(); };
    }
    std::filesystem::path path;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        path = folder / journalFileName(header.startTimeUs, static_cast<long>(::getpid()), attempt);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        setError(error, path.string() + ": " + std::strerror(errno));
        return nullptr;
    }
    // Taken before the header exists, so no scan ever sees this file unlocked while we live.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        setError(error, path.string() + ": " + std::strerror(errno));
        ::close(fd);
        ::unlink(path.c_str());
        return nullptr;
    }
    const int readFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (readFd < 0) {
        setError(error, path.string() + ": " + std::strerror(errno));
        ::close(fd);
        ::unlink(path.c_str());
        return nullptr;
    }
    std::unique_ptr<JournalWriter> writer(
        new JournalWriter(path, fd, readFd, std::move(onStopped), std::move(options)));
    const auto bytes = encodeHeader(header);
    if (!writer->writeAll(bytes.data(), bytes.size(), nullptr)) {
        setError(error, path.string() + ": " + std::strerror(errno));
        writer->finish(Ending::Remove);
        return nullptr;
    }
    writer->bytesWritten_ = bytes.size();
    writer->thread_ = std::thread([w = writer.get()] { w->writerLoop(); });
    return writer;
}

JournalWriter::JournalWriter(std::filesystem::path path, int fd, int readFd, Stopped onStopped,
                             Options options)
    : path_(std::move(path)),
      fd_(fd),
      readFd_(readFd),
      onStopped_(std::move(onStopped)),
      options_(std::move(options)),
      lastSync_(options_.clock()) {}

JournalWriter::~JournalWriter() {
    finish(Ending::Keep);
    ::close(readFd_);
    ::close(fd_);  // releases the lock
}

bool JournalWriter::append(FrameRecord record, Payload payload) {
    std::unique_lock lock(mutex_);
    if (stopped_ || stopping_) {
        return false;
    }
    if (record.frameNumber < nextFrame_ || queue_.count(record.frameNumber) != 0) {
        return false;
    }
    if (carriesData(record.kind) && !payload) {
        return false;
    }
    if (!carriesData(record.kind)) {
        payload = nullptr;
    }
    // A record the reader would refuse would also hide every frame after it.
    const bool repeatOk =
        record.kind != FrameKind::Repeat || record.sourceFrame < record.frameNumber;
    if (!repeatOk || !decodeIndex(encodeIndex(record).data())) {
        stop(lock, "frame " + std::to_string(record.frameNumber) + " cannot be journalled");
        return false;
    }
    const std::size_t bytes = payload ? payload->size() : 0;
    if (queue_.size() >= options_.maxQueuedFrames ||
        queuedBytes_ + bytes > options_.maxQueuedBytes) {
        stop(lock, "the disk could not keep up with the recording");
        return false;
    }
    queuedBytes_ += bytes;
    queue_.emplace(record.frameNumber, Queued{record, std::move(payload)});
    if (underPressure() && batchReady()) {
        wake_.notify_one();
    }
    return true;
}

bool JournalWriter::appendEdits(EditListRecord edits) {
    std::unique_lock lock(mutex_);
    if (stopped_ || stopping_) {
        return false;
    }
    pendingEdits_ = std::move(edits);
    wake_.notify_one();
    return true;
}

bool JournalWriter::editsReady() const {
    if (!pendingEdits_ || !queue_.empty() || writing_) {
        return false;
    }
    return std::all_of(
        pendingEdits_->frames.begin(), pendingEdits_->frames.end(),
        [this](const EditedFrame& frame) { return frame.recorded < written_.size(); });
}

bool JournalWriter::writeEdits(std::unique_lock<std::mutex>& lock) {
    const std::vector<std::uint8_t> record = encodeEditList(*pendingEdits_);
    pendingEdits_.reset();
    writing_ = true;
    lock.unlock();
    const bool ok = writeAll(record.data(), record.size(), nullptr);
    const int saved = errno;
    lock.lock();
    writing_ = false;
    if (!ok) {
        // Cut the torn record off so the file ends on a whole record.
        if (::ftruncate(fd_, static_cast<off_t>(bytesWritten_)) == 0) {
            ::lseek(fd_, static_cast<off_t>(bytesWritten_), SEEK_SET);
        }
        stop(lock, std::string("writing the journal failed: ") + std::strerror(saved));
        return false;
    }
    bytesWritten_ += record.size();
    editsUnsynced_ = true;
    progress_.notify_all();
    return true;
}

void JournalWriter::stop(std::unique_lock<std::mutex>& lock, const std::string& reason) {
    if (stopped_) {
        return;
    }
    stopped_ = true;
    stopReason_ = reason;
    queue_.clear();
    queuedBytes_ = 0;
    wake_.notify_all();
    progress_.notify_all();
    Stopped callback = std::move(onStopped_);
    lock.unlock();
    if (callback) {
        callback(reason);
    }
    lock.lock();
}

bool JournalWriter::batchReady() const {
    return !queue_.empty() && queue_.begin()->first == nextFrame_;
}

bool JournalWriter::underPressure() const {
    return queuedBytes_ >= options_.maxQueuedBytes / 4 ||
           queue_.size() >= options_.maxQueuedFrames / 4;
}

bool JournalWriter::syncDue() const {
    return (durable_ < written_.size() || editsUnsynced_) &&
           options_.clock() - lastSync_ >= options_.syncInterval;
}

FrameKind JournalWriter::kindOf(std::uint32_t frame, const std::vector<FrameRecord>& batch) const {
    if (frame < written_.size()) {
        return written_[frame].kind;
    }
    const std::size_t inBatch = frame - written_.size();
    return inBatch < batch.size() ? batch[inBatch].kind : FrameKind::Empty;
}

void JournalWriter::assembleBatch(const std::vector<Queued>& taken, std::uint64_t start,
                                  std::vector<std::uint8_t>& batch,
                                  std::vector<FrameRecord>& records,
                                  std::vector<std::size_t>& recordEnds,
                                  std::optional<std::string>& refused) const {
    batch.clear();
    records.clear();
    recordEnds.clear();
    for (const Queued& item : taken) {
        FrameRecord record = item.record;
        if (item.payload) {
            const auto head = encodeDataHeader(static_cast<std::uint32_t>(item.payload->size()));
            batch.insert(batch.end(), head.begin(), head.end());
            record.dataOffset = start + batch.size();
            record.dataLength = static_cast<std::uint32_t>(item.payload->size());
            record.dataChecksum = crc32c(item.payload->data(), item.payload->size());
            record.sourceFrame = record.frameNumber;
            batch.insert(batch.end(), item.payload->begin(), item.payload->end());
        } else {
            if (record.kind == FrameKind::Repeat &&
                !carriesData(kindOf(record.sourceFrame, records))) {
                // Frames before it are still written; nothing after could be read.
                refused = "frame " + std::to_string(record.frameNumber) +
                          " repeats a frame without pixels";
                return;
            }
            record.dataOffset = 0;
            record.dataLength = 0;
            record.dataChecksum = 0;
            if (record.kind == FrameKind::Empty) {
                record.sourceFrame = record.frameNumber;
            }
        }
        const auto index = encodeIndex(record);
        batch.insert(batch.end(), index.begin(), index.end());
        records.push_back(record);
        recordEnds.push_back(batch.size());
    }
}

bool JournalWriter::writeAll(const std::uint8_t* data, std::size_t size, std::size_t* done) {
    if (done) {
        *done = 0;
    }
    while (size > 0) {
        const ssize_t n = options_.write(fd_, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                errno = EIO;
            }
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
        if (done) {
            *done += static_cast<std::size_t>(n);
        }
    }
    return true;
}

void JournalWriter::syncNow(std::unique_lock<std::mutex>& lock) {
    const auto target = static_cast<std::uint32_t>(written_.size());
    const bool edits = editsUnsynced_;
    lastSync_ = options_.clock();
    lock.unlock();
    const bool ok = options_.sync(fd_) == 0;
    const int saved = errno;
    lock.lock();
    if (ok) {
        durable_ = std::max(durable_, target);
        editsUnsynced_ = editsUnsynced_ && !edits;
        progress_.notify_all();
    } else {
        stop(lock, std::string("syncing the journal failed: ") + std::strerror(saved));
    }
}

void JournalWriter::writerLoop() {
    syncFolder(path_.parent_path());
    std::vector<std::uint8_t> batch;
    std::vector<FrameRecord> records;
    std::vector<std::size_t> recordEnds;  // in the batch
    std::unique_lock lock(mutex_);
    while (!stopped_) {
        const auto beat = std::clamp(std::min(options_.writeInterval, options_.syncInterval),
                                     std::chrono::milliseconds(1), std::chrono::milliseconds(1000));
        wake_.wait_for(lock, beat, [this] {
            return stopped_ || stopping_ ||
                   ((flushRequested_ || underPressure()) && batchReady()) ||
                   (flushRequested_ && editsReady());
        });
        if (stopped_ || (stopping_ && (!drainBeforeStop_ || (!batchReady() && !editsReady())))) {
            break;
        }
        if (!batchReady() && editsReady()) {
            if (!writeEdits(lock)) {
                break;
            }
            continue;
        }
        if (!batchReady()) {
            flushRequested_ = false;
            if (syncDue()) {
                syncNow(lock);
            }
            continue;
        }
        // Consecutive frames in one write: one system call for many small deltas. Only the
        // taking is done under the lock; a caller never waits for the copying and checksums.
        std::vector<Queued> taken;
        std::size_t takenBytes = 0;
        while (batchReady() && takenBytes < kBatchBytes) {
            Queued item = std::move(queue_.begin()->second);
            queue_.erase(queue_.begin());
            ++nextFrame_;
            if (item.payload) {
                queuedBytes_ -= item.payload->size();
                takenBytes += item.payload->size();
            }
            taken.push_back(std::move(item));
        }
        writing_ = true;
        const std::uint64_t start = bytesWritten_;
        lock.unlock();
        std::optional<std::string> refused;
        assembleBatch(taken, start, batch, records, recordEnds, refused);
        taken.clear();
        std::size_t done = 0;
        const bool ok = writeAll(batch.data(), batch.size(), &done);
        const int saved = errno;
        lock.lock();
        writing_ = false;
        // The frames that reached the file whole count, even from a batch cut short.
        std::size_t whole = 0;
        while (whole < records.size() && recordEnds[whole] <= done) {
            ++whole;
        }
        const std::size_t wholeBytes = whole > 0 ? recordEnds[whole - 1] : 0;
        bytesWritten_ += wholeBytes;
        written_.insert(written_.end(), records.begin(), records.begin() + whole);
        if (refused && ok) {
            stop(lock, *refused);
            break;
        }
        if (!ok) {
            // Cut the torn record off so the file ends on a whole frame; a reader copes either way.
            if (::ftruncate(fd_, static_cast<off_t>(bytesWritten_)) == 0) {
                ::lseek(fd_, static_cast<off_t>(bytesWritten_), SEEK_SET);
            }
            stop(lock, std::string("writing the journal failed: ") + std::strerror(saved));
            break;
        }
        progress_.notify_all();
        if (syncDue()) {
            syncNow(lock);
        }
    }
    if (drainBeforeStop_ && !stopped_ && (durable_ < written_.size() || editsUnsynced_)) {
        syncNow(lock);
    }
    progress_.notify_all();
}

void JournalWriter::finish(Ending ending) {
    {
        std::unique_lock lock(mutex_);
        if (finished_) {
            return;
        }
        finished_ = true;
        stopping_ = true;
        drainBeforeStop_ = ending == Ending::Keep;
        if (ending == Ending::Remove) {
            queue_.clear();
            queuedBytes_ = 0;
        }
        wake_.notify_all();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    if (ending == Ending::Remove) {
        ::unlink(path_.c_str());
    }
}

void JournalWriter::abandon(const std::string& reason) {
    std::unique_lock lock(mutex_);
    stop(lock, reason);
}

bool JournalWriter::stopped() const {
    std::lock_guard lock(mutex_);
    return stopped_;
}

std::string JournalWriter::stopReason() const {
    std::lock_guard lock(mutex_);
    return stopReason_;
}

std::uint32_t JournalWriter::writtenFrameCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::uint32_t>(written_.size());
}

std::uint32_t JournalWriter::durableFrameCount() const {
    std::lock_guard lock(mutex_);
    return durable_;
}

std::uint64_t JournalWriter::bytesWritten() const {
    std::lock_guard lock(mutex_);
    return bytesWritten_;
}

void JournalWriter::waitUntilWritten() const {
    std::unique_lock lock(mutex_);
    flushRequested_ = true;
    wake_.notify_one();
    progress_.wait(lock, [this] {
        return stopped_ || finished_ || (!writing_ && !batchReady() && !editsReady());
    });
}

std::optional<std::vector<std::uint8_t>> JournalWriter::payload(std::uint32_t frameNumber) const {
    FrameRecord source;
    {
        std::lock_guard lock(mutex_);
        if (frameNumber >= written_.size()) {
            return std::nullopt;
        }
        source = written_[written_[frameNumber].sourceFrame];
    }
    return readPayload(readFd_, source);
}

}  // namespace journal
