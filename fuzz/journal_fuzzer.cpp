// A journal found at start-up, with any bytes in it: the scan, the recovery plan, the frame
// list's restore and the decoding of every frame that comes back, as Recover runs them.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "journal/JournalReader.h"
#include "journal/RecoveryPlan.h"
#include "recording/CompressedFrameList.h"

namespace {

// As if this much memory were available: frames up to 16 MiB come back, larger ones are refused
// as they would be on a machine with that much.
constexpr std::uint64_t kAvailableMemory = std::uint64_t{128} << 20;

// The input as a file in memory, reopened by path as the reader opens a journal.
std::string fileHolding(const std::uint8_t* data, std::size_t size) {
    static const int fd = ::memfd_create("journal", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, 0) != 0) {
        return {};
    }
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) {
            return {};
        }
        done += static_cast<std::size_t>(n);
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fileHolding(data, size);
    auto reader = std::make_shared<journal::JournalReader>();
    if (path.empty() || reader->open(path) != journal::JournalReader::OpenResult::Opened ||
        !reader->scan().readable()) {
        return 0;
    }
    journal::planRecovery(reader->scan());
    // One list for the whole run: its packing thread is started once.
    static recording::CompressedFrameList frames({.workerThreads = 1});
    if (frames.restore(reader->scan(), reader, kAvailableMemory)) {
        for (std::size_t index = 0; index < frames.size(); ++index) {
            frames.frame(index);
        }
    }
    frames.clear();
    return 0;
}
