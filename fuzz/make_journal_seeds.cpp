// Writes small journals into the folder given, as a recording makes them: key frames (zstd and
// LZ4), deltas of the whole frame and of a part, repeats, a change of dimensions, and edit lists.
// Usage: make_journal_seeds FOLDER
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "journal/JournalWriter.h"
#include "platform/Image.h"
#include "recording/CompressedFrameList.h"

namespace {

using recording::CompressedFrameList;

platform::Image picture(int width, int height, unsigned seed, std::uint8_t levels) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = i % 4 == 3 ? 0xFF : std::uint8_t(random() % levels * (255 / levels));
    }
    return platform::Image::fromBgra(width, height, width * 4, std::move(pixels));
}

// `base` with one pixel changed at (x, y).
platform::Image withDot(const platform::Image& base, int x, int y) {
    const int w = base.pixelWidth();
    std::vector<std::uint8_t> pixels(base.bits(),
                                     base.bits() + std::size_t(w) * 4 * base.pixelHeight());
    pixels[(std::size_t(y) * w + x) * 4] ^= 0x80;
    return platform::Image::fromBgra(w, base.pixelHeight(), w * 4, std::move(pixels));
}

struct Seed {
    const char* name;
    bool fastKeys;
    std::vector<std::pair<platform::Image, std::optional<CompressedFrameList::Change>>> frames;
    // Written in turn after the frames; the last one counts.
    std::vector<std::vector<journal::EditedFrame>> edits;
};

bool writeSeed(const std::filesystem::path& folder, const Seed& seed) {
    journal::JournalWriterOptions options;
    options.syncInterval = std::chrono::milliseconds(0);
    const journal::JournalHeader header{.startTimeUs = 1'766'000'000'000'000,
                                        .width = seed.frames.front().first.pixelWidth(),
                                        .height = seed.frames.front().first.pixelHeight(),
                                        .framesPerSecond = 10.0,
                                        .payloadFormat = CompressedFrameList::kPayloadFormat};
    std::shared_ptr<journal::JournalWriter> writer =
        journal::JournalWriter::create(folder, header, nullptr, options);
    if (!writer) {
        return false;
    }
    const std::filesystem::path written = writer->path();
    {
        CompressedFrameList list(
            {.keyFrameInterval = 3, .workerThreads = 1, .fastFullMotionKeys = seed.fastKeys});
        list.setJournal(writer);
        for (const auto& [frame, change] : seed.frames) {
            list.append(frame, change);
            list.waitUntilPacked();  // the same packing every time
        }
        for (const auto& edits : seed.edits) {
            writer->appendEdits(edits);
            writer->waitUntilWritten();
        }
        writer->finish(journal::JournalWriter::Ending::Keep);
    }
    std::error_code error;
    std::filesystem::rename(written, folder / (std::string(seed.name) + ".vjournal"), error);
    return !error;
}

std::vector<Seed> seeds() {
    const platform::Image flat = picture(16, 8, 1, 2);
    const platform::Image dotted = withDot(flat, 3, 2);
    const platform::Image twice = withDot(dotted, 12, 6);
    Seed still{"still-screen", false, {}, {}};
    still.frames.push_back({flat, std::nullopt});
    still.frames.push_back({dotted, CompressedFrameList::Change{flat, {0, 0, 8, 4}}});
    still.frames.push_back({dotted, std::nullopt});  // a repeat
    still.frames.push_back({twice, std::nullopt});
    still.frames.push_back({picture(16, 8, 2, 2), std::nullopt});
    still.frames.push_back({picture(12, 6, 3, 2), std::nullopt});  // other dimensions
    Seed motion{"full-motion", true, {}, {}};
    for (unsigned i = 0; i < 5; ++i) {
        motion.frames.push_back({picture(16, 8, 10 + i, 64), std::nullopt});
    }
    Seed edited = still;
    edited.name = "edited";
    edited.edits = {{{4, 200'000}, {0, 100'000}, {2, 50'000}}, {{5, 1'000'000}, {1, 100'000}}};
    return {still, motion, edited};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Seed& seed : seeds()) {
        if (!writeSeed(folder, seed)) {
            std::fprintf(stderr, "cannot write the seed %s in %s\n", seed.name, argv[1]);
            return 1;
        }
    }
    return 0;
}
