#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "journal/JournalFormat.h"

namespace testsupport {

// Rewrites frame `n`'s records in place (its index record follows its payload): `payload`, when
// given, replaces the payload's bytes, of the same length, with a CRC that holds, and `change`
// edits the index record. False when the journal has no frame `n`, the payload's length differs
// or the file cannot be written.
bool rewriteJournalFrame(const std::filesystem::path& path, std::uint32_t n,
                         const std::function<void(journal::FrameRecord&)>& change,
                         const std::string& payload = {});

}  // namespace testsupport
