#include "journal/JournalReader.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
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

// The CRC-32C of `size` bytes at `offset`, read a block at a time so that no length in the file
// sizes an allocation; nothing on a short read.
std::optional<std::uint32_t> checksumAt(int fd, std::uint64_t offset, std::uint64_t size) {
    std::array<std::uint8_t, 64 * 1024> block;
    std::uint32_t crc = 0;
    while (size > 0) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(size, block.size()));
        if (!readAt(fd, offset, block.data(), n)) {
            return std::nullopt;
        }
        crc = crc32c(block.data(), n, crc);
        offset += n;
        size -= n;
    }
    return crc;
}

// Takes the frame whose records start at `scan.validBytes`: a data record (for frames with
// pixels), then an index record. False when they are torn or do not fit the frames before.
bool scanRecord(int fd, std::uint64_t fileSize, JournalScan& scan) {
    std::uint8_t head[kIndexRecordSize];
    std::uint64_t at = scan.validBytes;
    std::optional<std::uint64_t> payloadOffset;
    std::uint32_t payloadLength = 0;
    std::optional<std::uint32_t> payloadChecksum;
    if (!readAt(fd, at, head, 4)) {
        return false;
    }
    if (tagAt(head) == kDataTag) {
        if (!readAt(fd, at, head, kDataHeaderSize)) {
            return false;
        }
        const auto length = decodeDataHeader(head);
        if (!length || *length > fileSize - at - kDataHeaderSize) {
            return false;
        }
        payloadOffset = at + kDataHeaderSize;
        payloadLength = *length;
        payloadChecksum = checksumAt(fd, *payloadOffset, payloadLength);
        if (!payloadChecksum) {
            return false;
        }
        at = *payloadOffset + payloadLength;
    }
    if (!readAt(fd, at, head, kIndexRecordSize)) {
        return false;
    }
    const auto record = decodeIndex(head);
    if (!record || !followsOn(*record, scan.frames, payloadOffset, payloadLength)) {
        return false;
    }
    // The records around the payload hold together, so only its bytes are bad: the frames
    // after it are still there.
    if (payloadChecksum && record->dataChecksum != *payloadChecksum) {
        scan.damagedFrames.push_back(record->frameNumber);
    }
    scan.frames.push_back(*record);
    scan.validBytes = at + kIndexRecordSize;
    return true;
}

// Takes the edit record at `scan.validBytes`. Its count is bounded by the bytes left in the file
// before anything is allocated; the frames are read a block at a time. False when it is torn,
// fails its CRC or names a frame the journal does not hold before it.
bool scanEdits(int fd, std::uint64_t fileSize, JournalScan& scan, bool withCrop) {
    const std::uint64_t at = scan.validBytes;
    const std::size_t headSize = withCrop ? kCropEditsHeaderSize : kEditsHeaderSize;
    std::uint8_t head[kCropEditsHeaderSize];
    if (fileSize - at < headSize || !readAt(fd, at, head, headSize)) {
        return false;
    }
    std::optional<CropEditsHeader> header;
    if (withCrop) {
        header = decodeCropEditsHeader(head);
    } else if (const std::optional<std::uint32_t> count = decodeEditsHeader(head)) {
        header = CropEditsHeader{*count, std::nullopt};
    }
    const std::uint64_t left = fileSize - at - headSize;
    if (!header || left < kEditsChecksumSize ||
        header->count > (left - kEditsChecksumSize) / kEditedFrameSize) {
        return false;
    }
    const std::uint32_t count = header->count;
    std::vector<EditedFrame> edits;
    edits.reserve(count);
    std::uint32_t crc = crc32c(head, headSize);
    constexpr std::size_t kBlockFrames = 4096;
    std::array<std::uint8_t, kBlockFrames * kEditedFrameSize> block;
    std::uint64_t offset = at + headSize;
    for (std::uint32_t done = 0; done < count;) {
        const std::size_t frames = std::min<std::size_t>(kBlockFrames, count - done);
        const std::size_t bytes = frames * kEditedFrameSize;
        if (!readAt(fd, offset, block.data(), bytes)) {
            return false;
        }
        crc = crc32c(block.data(), bytes, crc);
        for (std::size_t i = 0; i < frames; ++i) {
            const std::optional<EditedFrame> frame =
                decodeEditedFrame(block.data() + i * kEditedFrameSize);
            if (!frame || frame->recorded >= scan.frames.size()) {
                return false;
            }
            edits.push_back(*frame);
        }
        offset += bytes;
        done += static_cast<std::uint32_t>(frames);
    }
    std::uint8_t checksum[kEditsChecksumSize];
    if (!readAt(fd, offset, checksum, kEditsChecksumSize) || editsChecksumAt(checksum) != crc) {
        return false;
    }
    scan.edits = std::move(edits);
    scan.crop = header->crop;
    scan.validBytes = offset + kEditsChecksumSize;
    return true;
}

// Takes the record at `scan.validBytes`: a frame's, or from version 2 an edit list (with its
// crop from version 3).
bool scanNext(int fd, std::uint64_t fileSize, JournalScan& scan) {
    std::uint8_t tag[4];
    if (!readAt(fd, scan.validBytes, tag, sizeof tag)) {
        return false;
    }
    if (tagAt(tag) == kEditsTag) {
        return scan.header.version >= 2 && scanEdits(fd, fileSize, scan, false);
    }
    if (tagAt(tag) == kCropEditsTag) {
        return scan.header.version >= 3 && scanEdits(fd, fileSize, scan, true);
    }
    return scanRecord(fd, fileSize, scan);
}

}  // namespace

bool JournalScan::damaged(std::uint32_t frameNumber) const {
    return std::binary_search(damagedFrames.begin(), damagedFrames.end(), frameNumber);
}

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
    scan.validBytes = kHeaderSize;
    try {
        while (scan.validBytes < fileSize) {
            if (!scanNext(fd, fileSize, scan)) {
                scan.status = ScanStatus::TornTail;
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        // More records than memory can list.
        scan = {};
        scan.error = "there is not enough memory to read it";
    }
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
