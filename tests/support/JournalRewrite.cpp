#include "support/JournalRewrite.h"

#include <fstream>
#include <iterator>

#include "journal/Crc32c.h"
#include "journal/JournalReader.h"

namespace testsupport {

bool rewriteJournalFrame(const std::filesystem::path& path, std::uint32_t n,
                         const std::function<void(journal::FrameRecord&)>& change,
                         const std::string& payload) {
    const journal::JournalScan scan = journal::scanJournalFile(path);
    if (n >= scan.frames.size()) {
        return false;
    }
    journal::FrameRecord record = scan.frames[n];
    std::string content;
    {
        std::ifstream in(path, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!payload.empty()) {
        if (payload.size() != record.dataLength) {
            return false;
        }
        content.replace(record.dataOffset, payload.size(), payload);
        record.dataChecksum = journal::crc32c(payload.data(), payload.size());
    }
    const std::uint64_t indexAt = record.dataOffset + record.dataLength;
    change(record);
    const auto index = journal::encodeIndex(record);
    content.replace(indexAt, index.size(), reinterpret_cast<const char*>(index.data()),
                    index.size());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

}  // namespace testsupport
