// Makes and damages journals for the end-to-end recovery tests.
//   journal_tool large FOLDER          a tiny journal announcing frames of 30000 x 30000 pixels
//   journal_tool first-as-delta FILE   frame 0's record says delta (its base is not in the file);
//                                      prints the frames that can still be restored
//   journal_tool kinds FILE            prints each frame's kind: K key, D delta, R repeat, E empty
//   journal_tool corrupt FILE N        the first key frame from frame N on gets bytes that do
//                                      not decode, with a CRC that holds; prints its number
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "journal/JournalReader.h"
#include "journal/JournalWriter.h"
#include "journal/RecoveryPlan.h"
#include "recording/CompressedFrameList.h"
#include "support/JournalRewrite.h"

namespace {

int writeLarge(const std::filesystem::path& folder) {
    const journal::JournalHeader header{
        .startTimeUs = 1'766'000'000'000'000,
        .width = 30000,
        .height = 30000,
        .framesPerSecond = 5.0,
        .payloadFormat = recording::CompressedFrameList::kPayloadFormat};
    std::string error;
    auto writer = journal::JournalWriter::create(folder, header, nullptr, {}, &error);
    if (!writer) {
        std::fprintf(stderr, "cannot make a journal in %s: %s\n", folder.c_str(), error.c_str());
        return 1;
    }
    for (std::uint32_t n = 0; n < 4; ++n) {
        journal::FrameRecord record;
        record.frameNumber = record.sourceFrame = n;
        record.kind = journal::FrameKind::Key;
        record.width = record.height = 30000;
        record.area = {0, 0, 30000, 30000};
        record.nominalWidth = record.nominalHeight = 30000.0;
        writer->append(record, std::make_shared<std::vector<std::uint8_t>>(16));
    }
    writer->finish(journal::JournalWriter::Ending::Keep);
    std::printf("%s\n", writer->path().c_str());
    return 0;
}

int firstAsDelta(const std::filesystem::path& path) {
    const journal::JournalScan scan = journal::scanJournalFile(path);
    if (scan.frames.empty() || !journal::carriesData(scan.frames[0].kind) ||
        !testsupport::rewriteJournalFrame(
            path, 0, [](journal::FrameRecord& r) { r.kind = journal::FrameKind::Delta; })) {
        std::fprintf(stderr, "%s: frame 0 has no pixels\n", path.c_str());
        return 1;
    }
    std::printf("%zu\n", journal::planRecovery(journal::scanJournalFile(path)).frames.size());
    return 0;
}

int corrupt(const std::filesystem::path& path, std::uint32_t from) {
    const journal::JournalScan scan = journal::scanJournalFile(path);
    for (std::uint32_t n = from; n < scan.frames.size(); ++n) {
        if (scan.frames[n].kind == journal::FrameKind::Key) {
            if (!testsupport::rewriteJournalFrame(
                    path, n, [](journal::FrameRecord&) {},
                    std::string(scan.frames[n].dataLength, 'x'))) {
                return 1;
            }
            std::printf("%u\n", n);
            return 0;
        }
    }
    std::fprintf(stderr, "%s: no key frame from frame %u on\n", path.c_str(), from);
    return 1;
}

int printKinds(const std::filesystem::path& path) {
    std::string kinds;
    for (const journal::FrameRecord& record : journal::scanJournalFile(path).frames) {
        kinds += "?KDRE"[static_cast<int>(record.kind)];
    }
    std::printf("%s\n", kinds.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "large" && argc == 3) {
        return writeLarge(argv[2]);
    }
    if (command == "first-as-delta" && argc == 3) {
        return firstAsDelta(argv[2]);
    }
    if (command == "kinds" && argc == 3) {
        return printKinds(argv[2]);
    }
    if (command == "corrupt" && argc == 4) {
        return corrupt(argv[2], static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));
    }
    std::fprintf(stderr,
                 "usage: %s large FOLDER | first-as-delta FILE | kinds FILE | corrupt FILE FRAME\n",
                 argv[0]);
    return 2;
}
