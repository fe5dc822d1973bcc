#include "journal/JournalFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

namespace journal {

namespace {

void setError(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
}

bool hasSuffix(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Opens `path` and takes its lock; -1 when it is held elsewhere (errno EWOULDBLOCK) or the file
// cannot be opened.
int openLocked(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

// Never replaces a file set aside before; link + unlink where the file system has no
// RENAME_NOREPLACE.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

std::string lockError() {
    return errno == EWOULDBLOCK ? std::string("the journal is in use") : std::strerror(errno);
}

}  // namespace

std::filesystem::path journalFolder(const char* xdgStateHome, const char* home) {
    if (xdgStateHome && xdgStateHome[0] == '/') {
        return std::filesystem::path(xdgStateHome) / "vantelo";
    }
    if (home && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "state" / "vantelo";
    }
    return {};
}

std::filesystem::path journalFolder() {
    return journalFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::string journalFileName(std::int64_t startTimeUs, long pid, int attempt) {
    const std::time_t seconds = static_cast<std::time_t>(startTimeUs / 1000000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string name = std::string("recording-") + stamp + "-" + std::to_string(pid);
    if (attempt > 0) {
        name += "-" + std::to_string(attempt);
    }
    return name + kJournalExtension;
}

bool journalInUse(const std::filesystem::path& path) {
    const int fd = openLocked(path);
    if (fd < 0) {
        return errno == EWOULDBLOCK;
    }
    ::close(fd);
    return false;
}

std::vector<UnfinishedJournal> findUnfinishedJournals(const std::filesystem::path& folder) {
    std::vector<UnfinishedJournal> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!hasSuffix(name, kJournalExtension) || !entry.is_regular_file(ec)) {
            continue;
        }
        // Holding the lock while scanning keeps a starting instance from taking the file.
        const int fd = openLocked(entry.path());
        if (fd < 0) {
            continue;  // in use, or gone since the listing
        }
        JournalScan scan = scanJournal(fd);
        ::close(fd);
        if (scan.status == ScanStatus::NewerVersion) {
            continue;
        }
        found.push_back({entry.path(), std::move(scan)});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.scan.header.startTimeUs != b.scan.header.startTimeUs) {
            return a.scan.header.startTimeUs < b.scan.header.startTimeUs;
        }
        return a.path < b.path;
    });
    return found;
}

bool discardJournal(const std::filesystem::path& path, std::string* error) {
    const int fd = openLocked(path);
    if (fd < 0) {
        setError(error, lockError());
        return false;
    }
    const bool removed = ::unlink(path.c_str()) == 0;
    if (!removed) {
        setError(error, std::strerror(errno));
    }
    ::close(fd);
    return removed;
}

std::optional<std::filesystem::path> setAsideJournal(const std::filesystem::path& path,
                                                     std::string* error) {
    const int fd = openLocked(path);
    if (fd < 0) {
        setError(error, lockError());
        return std::nullopt;
    }
    std::optional<std::filesystem::path> result;
    for (int attempt = 0; attempt < 1000 && !result; ++attempt) {
        std::filesystem::path target = path;
        target += kSetAsideSuffix;
        if (attempt > 0) {
            target += "." + std::to_string(attempt);
        }
        if (renameWithoutReplacing(path, target)) {
            result = target;
        } else if (errno != EEXIST) {
            setError(error, std::strerror(errno));
            break;
        }
    }
    ::close(fd);
    return result;
}

std::optional<std::uint64_t> availableDiskBytes(const std::filesystem::path& path) {
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

}  // namespace journal
