#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The journal file: a header, then per frame a data record (for frames that carry pixels) and an
// index record, and from version 2 an edit record whenever the edit list changed (the last one
// counts; from version 3 it carries the crop). Every record ends in a CRC-32C, so a torn or damaged
// record is found and everything before it kept. All numbers little-endian.
//
//   header  64 bytes  magic "VANTJRNL", version, header size, start time, width, height,
//                     frames per second, payload format, reserved, CRC
//   data     8 bytes  tag "FDAT", payload length; then the payload (an opaque packed frame)
//   index   84 bytes  tag "FIDX", frame number, source frame, kind, payload offset, length and
//                     CRC, width, height, delta area, nominal size, capture time, CRC
//   edits   12 + 12 n bytes  tag "EDLS", n; n times a recorded frame (u32) and its duration in
//                     microseconds (i64); CRC (version 2)
//   edits   32 + 12 n bytes  tag "EDLC", n, crop flag (u32, 0 or 1), crop x, y, width, height
//                     (i32); the n frames as above; CRC (from version 3)
namespace journal {

inline constexpr std::array<std::uint8_t, 8> kMagic = {'V', 'A', 'N', 'T', 'J', 'R', 'N', 'L'};
inline constexpr std::uint32_t kVersion = 3;
// Version 1 journals have no edit records, version 2 ones no crop; they open as they are.
inline constexpr std::uint32_t kOldestVersion = 1;
inline constexpr std::size_t kHeaderSize = 64;
inline constexpr std::size_t kDataHeaderSize = 8;
inline constexpr std::size_t kIndexRecordSize = 84;
inline constexpr std::uint32_t kDataTag = 0x54414446;       // "FDAT"
inline constexpr std::uint32_t kIndexTag = 0x58444946;      // "FIDX"
inline constexpr std::uint32_t kEditsTag = 0x534C4445;      // "EDLS"
inline constexpr std::uint32_t kCropEditsTag = 0x434C4445;  // "EDLC"
inline constexpr std::size_t kEditsHeaderSize = 8;
inline constexpr std::size_t kCropEditsHeaderSize = 28;
inline constexpr std::size_t kEditedFrameSize = 12;
inline constexpr std::size_t kEditsChecksumSize = 4;
// More frames than this in one edit list are taken for a damaged count.
inline constexpr std::uint32_t kMaxEditedFrames = 1u << 24;
// Larger payloads are taken for a damaged length field.
inline constexpr std::uint32_t kMaxPayloadBytes = 1u << 30;
inline constexpr std::int32_t kMaxDimension = 1 << 16;

struct JournalHeader {
    std::int64_t startTimeUs = 0;  // since the Unix epoch, UTC
    std::int32_t width = 0;        // pixels
    std::int32_t height = 0;
    double framesPerSecond = 0.0;
    // How the frame list packed its payloads; the journal only carries the number.
    std::uint32_t payloadFormat = 0;
    // The layout of the records; a writer writes only the current one.
    std::uint32_t version = kVersion;
    friend bool operator==(const JournalHeader&, const JournalHeader&) = default;
};

enum class FrameKind : std::uint8_t {
    Key = 1,     // packed on its own
    Delta = 2,   // packed against the frame before it
    Repeat = 3,  // the pixels of an earlier frame: no data record
    Empty = 4,   // no pixels: no data record
};

inline bool carriesData(FrameKind kind) {
    return kind == FrameKind::Key || kind == FrameKind::Delta;
}

struct FrameArea {
    std::int32_t x = 0;  // pixels, x from the left, y from the top
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const FrameArea&, const FrameArea&) = default;
};

struct FrameRecord {
    std::uint32_t frameNumber = 0;
    std::uint32_t sourceFrame = 0;  // the frame whose payload holds the pixels; itself with data
    FrameKind kind = FrameKind::Key;
    std::int32_t width = 0;  // pixels
    std::int32_t height = 0;
    FrameArea area;  // what a delta covers; the whole frame for a key frame
    double nominalWidth = 0.0;
    double nominalHeight = 0.0;
    std::int64_t captureTimeUs = 0;  // since the recording started
    // Where the payload is; filled in by the writer.
    std::uint64_t dataOffset = 0;
    std::uint32_t dataLength = 0;
    std::uint32_t dataChecksum = 0;
    friend bool operator==(const FrameRecord&, const FrameRecord&) = default;
};

// One frame of an edit list: the recorded frame shown and for how long.
struct EditedFrame {
    std::uint32_t recorded = 0;
    std::int64_t durationUs = 0;
    friend bool operator==(const EditedFrame&, const EditedFrame&) = default;
};

// A whole edit list: its frames and the part of every frame kept (none: all of it).
struct EditListRecord {
    std::vector<EditedFrame> frames;
    std::optional<FrameArea> crop = std::nullopt;
    friend bool operator==(const EditListRecord&, const EditListRecord&) = default;
};

enum class HeaderProblem { None, Short, NotAJournal, NewerVersion, Damaged };

std::array<std::uint8_t, kHeaderSize> encodeHeader(const JournalHeader& header);
// `size` bytes from the start of a file.
HeaderProblem decodeHeader(const std::uint8_t* bytes, std::size_t size, JournalHeader& header);

std::array<std::uint8_t, kDataHeaderSize> encodeDataHeader(std::uint32_t payloadLength);
// The payload length, when `bytes` is a data record's start.
std::optional<std::uint32_t> decodeDataHeader(const std::uint8_t* bytes);

std::array<std::uint8_t, kIndexRecordSize> encodeIndex(const FrameRecord& record);
// The record, when its tag and CRC hold and its fields are in range. Consistency with the records
// around it is the scanner's business.
std::optional<FrameRecord> decodeIndex(const std::uint8_t* bytes);

// A whole edit record of version 2: the count, the frames and the CRC.
std::vector<std::uint8_t> encodeEdits(const std::vector<EditedFrame>& edits);
// A whole edit record with its crop, as a writer writes it.
std::vector<std::uint8_t> encodeEditList(const EditListRecord& edits);
// The frame count, when `bytes` (kEditsHeaderSize of them) start an edit record.
std::optional<std::uint32_t> decodeEditsHeader(const std::uint8_t* bytes);
// The frame count and the crop, when `bytes` (kCropEditsHeaderSize of them) start an edit record
// with a crop; a crop must have a size and lie within the largest frame.
struct CropEditsHeader {
    std::uint32_t count = 0;
    std::optional<FrameArea> crop;
};
std::optional<CropEditsHeader> decodeCropEditsHeader(const std::uint8_t* bytes);
// One frame of an edit record, when its duration is positive.
std::optional<EditedFrame> decodeEditedFrame(const std::uint8_t* bytes);
std::uint32_t editsChecksumAt(const std::uint8_t* bytes);

std::uint32_t tagAt(const std::uint8_t* bytes);

}  // namespace journal
