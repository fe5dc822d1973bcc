#include "framestore/FolderEmptying.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace framestore {

namespace {

bool logFailure(const LogSink& log, const char* what, const std::string& path, int error) {
    if (log) {
        log("oops: " + std::string(what) + " \"" + path +
            "\": " + std::error_code(error, std::generic_category()).message());
    }
    return false;
}

struct Entry {
    std::string name;
    unsigned char type;  // d_type; DT_UNKNOWN when the file system does not tell
};

class Remover {
  public:
    explicit Remover(const LogSink& log) : log_(log) {}

    // Returns true when everything below `dirFd` is gone. Failures are logged where they happen,
    // so a folder left non-empty by one of them is not reported again.
    bool removeEntriesIn(int dirFd, const std::string& dirPath) {
        std::vector<Entry> entries;
        if (!listEntries(dirFd, dirPath, entries)) {
            return false;
        }
        bool allRemoved = true;
        for (const Entry& entry : entries) {
            allRemoved = removeEntry(dirFd, entry, dirPath + "/" + entry.name) && allRemoved;
        }
        return allRemoved;
    }

  private:
    // Reads the whole folder before removing anything: removing while reading leaves it
    // open which entries the reader still returns.
    bool listEntries(int dirFd, const std::string& dirPath, std::vector<Entry>& entries) {
        int readFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* dir = readFd < 0 ? nullptr : ::fdopendir(readFd);
        if (dir == nullptr) {
            int error = errno;
            if (readFd >= 0) {
                ::close(readFd);
            }
            fail("cannot read", dirPath, error);
            return false;
        }
        errno = 0;
        while (dirent* item = ::readdir(dir)) {
            if (std::strcmp(item->d_name, ".") != 0 && std::strcmp(item->d_name, "..") != 0) {
                entries.push_back({item->d_name, item->d_type});
            }
            errno = 0;
        }
        int error = errno;
        ::closedir(dir);
        if (error != 0) {
            fail("cannot read", dirPath, error);
            return false;
        }
        return true;
    }

    bool removeEntry(int parentFd, const Entry& entry, const std::string& path) {
        unsigned char type = entry.type;
        if (type == DT_UNKNOWN) {
            struct stat info {};
            if (::fstatat(parentFd, entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
                return errno == ENOENT || fail("cannot remove", path, errno);
            }
            type = S_ISDIR(info.st_mode) ? DT_DIR : DT_REG;
        }
        if (type != DT_DIR) {
            return unlinkEntry(parentFd, entry.name, 0, path);
        }
        // O_NOFOLLOW: a folder swapped for a link meanwhile is never entered.
        int fd =
            ::openat(parentFd, entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) {
                return true;
            }
            if (errno == ENOTDIR || errno == ELOOP) {
                return unlinkEntry(parentFd, entry.name, 0, path);
            }
            return fail("cannot remove", path, errno);
        }
        bool emptied = removeEntriesIn(fd, path);
        ::close(fd);
        return emptied && unlinkEntry(parentFd, entry.name, AT_REMOVEDIR, path);
    }

    bool unlinkEntry(int parentFd, const std::string& name, int flags, const std::string& path) {
        if (::unlinkat(parentFd, name.c_str(), flags) == 0 || errno == ENOENT) {
            return true;
        }
        return fail("cannot remove", path, errno);
    }

    bool fail(const char* what, const std::string& path, int error) {
        return logFailure(log_, what, path, error);
    }

    const LogSink& log_;
};

// Without its trailing separators: with one, open and lstat follow a link at the last component.
std::string withoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

void removeAllContentInFolder(const std::string& folder, const LogSink& log) {
    // A working folder that is a link would have some other folder's content deleted (a link
    // to the user's photos, say): not followed, not emptied.
    int fd = ::open(withoutTrailingSeparators(folder).c_str(),
                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Linux says ENOTDIR or ELOOP for a link here, depending on where it points.
        if (workingFolderState(folder) == FolderState::Link) {
            logFailure(log, "not emptied, a symbolic link:", folder, ELOOP);
        } else if (error != ENOENT && error != ENOTDIR) {
            logFailure(log, "cannot read", folder, error);
        }
        return;
    }
    Remover(log).removeEntriesIn(fd, folder);
    ::close(fd);
}

FolderState workingFolderState(const std::string& path) {
    struct stat info {};
    if (::lstat(withoutTrailingSeparators(path).c_str(), &info) != 0) {
        return FolderState::Missing;
    }
    if (S_ISLNK(info.st_mode)) {
        return FolderState::Link;
    }
    return S_ISDIR(info.st_mode) ? FolderState::Folder : FolderState::NotAFolder;
}

}  // namespace framestore
