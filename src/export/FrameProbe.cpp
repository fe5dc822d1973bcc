#include "export/FrameProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace exporting {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Length 0, type IEND, and its CRC.
constexpr std::array<unsigned char, 12> kEnd{0,   0,   0,    0,    'I',  'E',
                                             'N', 'D', 0xae, 0x42, 0x60, 0x82};

bool readAt(int fd, void* into, std::size_t size, off_t at) {
    return ::pread(fd, into, size, at) == static_cast<ssize_t>(size);
}

class File {
  public:
    explicit File(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~File() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

FrameState probeFrameFile(const std::string& path) {
    File file(path);
    if (file.fd() < 0) {
        return errno == ENOENT || errno == ENOTDIR ? FrameState::Missing : FrameState::Unreadable;
    }
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size < static_cast<off_t>(kSignature.size() + kEnd.size())) {
        return FrameState::Unreadable;
    }
    std::array<unsigned char, kSignature.size()> head{};
    std::array<unsigned char, kEnd.size()> tail{};
    if (!readAt(file.fd(), head.data(), head.size(), 0) ||
        !readAt(file.fd(), tail.data(), tail.size(),
                info.st_size - static_cast<off_t>(kEnd.size()))) {
        return FrameState::Unreadable;
    }
    return head == kSignature && tail == kEnd ? FrameState::Readable : FrameState::Unreadable;
}

std::optional<PixelSize> pngPixelSize(const std::string& path) {
    File file(path);
    // Signature, then the IHDR chunk: length 13, type, width and height big-endian.
    std::array<unsigned char, 24> head{};
    if (file.fd() < 0 || !readAt(file.fd(), head.data(), head.size(), 0) ||
        !std::equal(kSignature.begin(), kSignature.end(), head.begin()) ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    auto bigEndian = [&head](std::size_t at) {
        return static_cast<std::uint32_t>(head[at]) << 24 |
               static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 |
               static_cast<std::uint32_t>(head[at + 3]);
    };
    PixelSize size{bigEndian(16), bigEndian(20)};
    if (size.width == 0 || size.height == 0) {
        return std::nullopt;
    }
    return size;
}

}  // namespace exporting
