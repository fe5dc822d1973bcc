#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "journal/JournalFormat.h"
#include "journal/JournalWriter.h"

namespace journaltest {

inline journal::JournalWriter::Payload bytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    auto out = std::make_shared<std::vector<std::uint8_t>>(size);
    for (auto& b : *out) {
        b = static_cast<std::uint8_t>(random());
    }
    return out;
}

inline journal::JournalHeader sampleHeader() {
    return {.startTimeUs = 1'766'000'000'123'456,
            .width = 64,
            .height = 48,
            .framesPerSecond = 30.0,
            .payloadFormat = 1};
}

inline journal::FrameRecord frameRecord(std::uint32_t number, journal::FrameKind kind,
                                        std::uint32_t source = 0) {
    journal::FrameRecord r;
    r.frameNumber = number;
    r.sourceFrame = kind == journal::FrameKind::Repeat ? source : number;
    r.kind = kind;
    if (kind != journal::FrameKind::Empty) {
        r.width = 64;
        r.height = 48;
        r.area = {0, 0, 64, 48};
        r.nominalWidth = 32.0;
        r.nominalHeight = 24.000061;
    }
    r.captureTimeUs = std::int64_t(number) * 33'333;
    return r;
}

// Frames of every kind: a key frame, a delta over part of the frame, a repeat, a whole-frame
// delta, an empty frame and a second key frame.
struct SampleFrame {
    journal::FrameRecord record;
    journal::JournalWriter::Payload payload;
};

inline std::vector<SampleFrame> sampleFrames() {
    using journal::FrameKind;
    std::vector<SampleFrame> frames = {
        {frameRecord(0, FrameKind::Key), bytes(1000, 1)},
        {frameRecord(1, FrameKind::Delta), bytes(300, 2)},
        {frameRecord(2, FrameKind::Repeat, 1), nullptr},
        {frameRecord(3, FrameKind::Delta), bytes(500, 3)},
        {frameRecord(4, FrameKind::Empty), nullptr},
        {frameRecord(5, FrameKind::Key), bytes(900, 4)},
    };
    frames[1].record.area = {10, 20, 30, 8};
    return frames;
}

// Writes the sample frames to a new journal in `folder` and closes it; its path.
inline std::filesystem::path writeSampleJournal(const std::filesystem::path& folder) {
    auto writer = journal::JournalWriter::create(folder, sampleHeader(), nullptr);
    for (const SampleFrame& frame : sampleFrames()) {
        writer->append(frame.record, frame.payload);
    }
    std::filesystem::path path = writer->path();
    writer->finish(journal::JournalWriter::Ending::Keep);
    return path;
}

}  // namespace journaltest
