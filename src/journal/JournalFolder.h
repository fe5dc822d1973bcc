#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "journal/JournalReader.h"

namespace journal {

// Journals end in this; one set aside as unreadable gets kSetAsideSuffix after it.
inline constexpr const char* kJournalExtension = ".vjournal";
inline constexpr const char* kSetAsideSuffix = ".unreadable";

// XDG_STATE_HOME/vantelo when XDG_STATE_HOME is an absolute path, else HOME/.local/state/vantelo;
// empty when neither is known. Arguments may be null (unset).
std::filesystem::path journalFolder(const char* xdgStateHome, const char* home);
// The same from this process's environment.
std::filesystem::path journalFolder();

// A new journal's file name: its start time (UTC) and the owner's pid, and a counter for the
// rare clash.
std::string journalFileName(std::int64_t startTimeUs, long pid, int attempt);

// True when a live process holds the journal's lock (a writer of ours, now recording).
// A crashed owner holds nothing: the kernel drops its locks with its files.
bool journalInUse(const std::filesystem::path& path);

struct UnfinishedJournal {
    std::filesystem::path path;
    JournalScan scan;  // status, header (start time, size, rate) and the frames that survive
    std::size_t frameCount() const { return scan.frames.size(); }
};

// The journals in `folder` that no live process owns, oldest first. Journals set aside are left
// out; so are those of a newer version of the app (status NewerVersion), which are kept for it.
std::vector<UnfinishedJournal> findUnfinishedJournals(const std::filesystem::path& folder);

// Deletes a journal the user chose not to recover; false (with `error`) when it is in use or
// cannot be removed.
bool discardJournal(const std::filesystem::path& path, std::string* error = nullptr);

// Renames an unreadable journal out of the way (never deletes it) and returns its new path;
// nothing (with `error`) when it is in use or cannot be renamed.
std::optional<std::filesystem::path> setAsideJournal(const std::filesystem::path& path,
                                                     std::string* error = nullptr);

// Free bytes for this user on the file system holding `path`; nothing when unknown.
std::optional<std::uint64_t> availableDiskBytes(const std::filesystem::path& path);

}  // namespace journal
