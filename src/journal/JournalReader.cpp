#include "journal/JournalReader.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "journal/Crc32c.h"

namespace journal {

namespace {

// Reads exactly `size` bytes at `offset`; false on a short read (the end of the file) or error.
bool readAt(int fd, std::uint64_t offset, void* out, std::size_t size) {
    auto* p = static_cast<std::uint8_t*>(out);
    while (size > 0) {
        const ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        p += n;
        offset += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

ScanStatus statusOf(HeaderProblem problem) {
    switch (problem) {
        case HeaderProblem::None:
            return ScanStatus::Intact;
        case HeaderProblem::Short:
            return ScanStatus::Short;
        case HeaderProblem::NotAJournal:
            return ScanStatus::NotAJournal;
        case HeaderProblem::NewerVersion:
            return ScanStatus::NewerVersion;
        case HeaderProblem::Damaged:
            break;
    }
    return ScanStatus::BadHeader;
}

// True when `record` fits after the frames already accepted.
bool followsOn(const FrameRecord& record, const std::vector<FrameRecord>& frames,
               std::optional<std::uint64_t> payloadOffset, std::uint32_t payloadLength) {
    if (record.frameNumber != frames.size()) {
        return false;
    }
    if (carriesData(record.kind)) {
        return payloadOffset && record.dataOffset == *payloadOffset &&
               record.dataLength == payloadLength && record.sourceFrame == record.frameNumber;
    }
    if (payloadOffset || record.dataLength != 0) {
        return false;
    }
    if (record.kind == FrameKind::Repeat) {
        return record.sourceFrame < record.frameNumber &&
               carriesData(frames[record.sourceFrame].kind);
    }
    return record.sourceFrame == record.frameNumber;  // empty
}

}  // namespace

double JournalScan::lengthSeconds() const {
    if (header.framesPerSecond <= 0.0) {
        return 0.0;
    }
    return static_cast<double>(frames.size()) / header.framesPerSecond;
}

std::optional<std::vector<std::uint8_t>> readPayload(int fd, const FrameRecord& record) {
    if (!carriesData(record.kind)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(record.dataLength);
    if (!readAt(fd, record.dataOffset, bytes.data(), bytes.size()) ||
        crc32c(bytes.data(), bytes.size()) != record.dataChecksum) {
        return std::nullopt;
    }
    return bytes;
}

JournalScan scanJournal(int fd) {
    JournalScan scan;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        scan.error = std::strerror(errno);
        return scan;
    }
    const auto fileSize = static_cast<std::uint64_t>(info.st_size);
    if (fileSize == 0) {
        scan.status = ScanStatus::Empty;
        return scan;
    }
    std::uint8_t header[kHeaderSize];
    const std::size_t headerBytes =
        static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kHeaderSize));
    if (!readAt(fd, 0, header, headerBytes)) {
        scan.error = std::strerror(errno);
        return scan;
    }
    scan.status = statusOf(decodeHeader(header, headerBytes, scan.header));
    if (scan.status != ScanStatus::Intact) {
        return scan;
    }

    std::uint64_t offset = kHeaderSize;
    std::vector<std::uint8_t> payload;
    for (;;) {
        scan.validBytes = offset;
        if (offset == fileSize) {
            return scan;  // intact
        }
        std::uint8_t head[kIndexRecordSize];
        std::optional<std::uint64_t> payloadOffset;
        std::uint32_t payloadLength = 0;
        std::uint32_t payloadChecksum = 0;
        std::uint64_t at = offset;
        if (!readAt(fd, at, head, 4)) {
            break;
        }
        if (tagAt(head) == kDataTag) {
            if (!readAt(fd, at, head, kDataHeaderSize)) {
                break;
            }
            const auto length = decodeDataHeader(head);
            if (!length || *length > fileSize - at - kDataHeaderSize) {
                break;
            }
            payloadOffset = at + kDataHeaderSize;
            payloadLength = *length;
            payload.resize(payloadLength);
            if (!readAt(fd, *payloadOffset, payload.data(), payloadLength)) {
                break;
            }
            payloadChecksum = crc32c(payload.data(), payloadLength);
            at = *payloadOffset + payloadLength;
        }
        if (!readAt(fd, at, head, kIndexRecordSize)) {
            break;
        }
        const auto record = decodeIndex(head);
        if (!record || !followsOn(*record, scan.frames, payloadOffset, payloadLength) ||
            (payloadOffset && record->dataChecksum != payloadChecksum)) {
            break;
        }
        scan.frames.push_back(*record);
        offset = at + kIndexRecordSize;
    }
    scan.status = ScanStatus::TornTail;
    return scan;
}

JournalScan scanJournalFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        JournalScan scan;
        scan.error = std::strerror(errno);
        return scan;
    }
    JournalScan scan = scanJournal(fd);
    ::close(fd);
    return scan;
}

JournalReader::~JournalReader() {
    close();
}

JournalReader::JournalReader(JournalReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), scan_(std::move(other.scan_)) {}

JournalReader& JournalReader::operator=(JournalReader&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        scan_ = std::move(other.scan_);
    }
    return *this;
}

void JournalReader::close() {
    if (fd_ >= 0) {
        ::close(fd_);  // releases the lock
        fd_ = -1;
    }
}

JournalReader::OpenResult JournalReader::open(const std::filesystem::path& path) {
    close();
    scan_ = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        scan_.error = std::strerror(errno);
        return OpenResult::CannotOpen;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool inUse = errno == EWOULDBLOCK;
        scan_.error = std::strerror(errno);
        ::close(fd);
        return inUse ? OpenResult::InUse : OpenResult::CannotOpen;
    }
    fd_ = fd;
    scan_ = scanJournal(fd_);
    return OpenResult::Opened;
}

std::optional<std::vector<std::uint8_t>> JournalReader::payload(std::uint32_t frameNumber) const {
    if (fd_ < 0 || frameNumber >= scan_.frames.size()) {
        return std::nullopt;
    }
    const FrameRecord& frame = scan_.frames[frameNumber];
    return readPayload(fd_, scan_.frames[frame.sourceFrame]);
}

}  // namespace journal
