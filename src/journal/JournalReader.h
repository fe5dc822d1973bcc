#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "journal/FramePayloads.h"
#include "journal/JournalFormat.h"

namespace journal {

enum class ScanStatus {
    Intact,        // every byte belongs to a whole, valid record
    TornTail,      // valid frames, then a torn or damaged record and whatever follows it
    Empty,         // a file of no bytes (created, then the machine stopped)
    Short,         // less than a whole header
    NotAJournal,   // wrong magic
    NewerVersion,  // written by a later version of the app: leave it for that version
    BadHeader,     // the header's CRC or fields are wrong
    CannotRead,
};

struct JournalScan {
    ScanStatus status = ScanStatus::CannotRead;
    JournalHeader header;
    std::vector<FrameRecord> frames;  // frame numbers 0, 1, 2, ... in order
    // Frames whose record is whole but whose payload fails its CRC (a damaged disk block): kept
    // in `frames` so the numbering holds, but their pixels are lost. Ascending.
    std::vector<std::uint32_t> damagedFrames;
    // The last edit list the journal holds, no frames when the recording was never edited (or
    // the edits were undone). Each names a frame in `frames`.
    std::vector<EditedFrame> edits;
    // The crop of that edit list; none when it keeps all of every frame.
    std::optional<FrameArea> crop;
    std::uint64_t validBytes = 0;  // where the last valid record ends
    std::string error;             // for CannotRead

    // True when the frames (maybe none) can be recovered.
    bool readable() const { return status == ScanStatus::Intact || status == ScanStatus::TornTail; }
    // The recording's length as it plays: frames at the recorded rate.
    double lengthSeconds() const;
    bool damaged(std::uint32_t frameNumber) const;
};

// Reads the file from the start, validating each record (tags, lengths, CRCs of index, payload
// and edits, frame numbers in order, repeats of earlier frames, edits of frames before them),
// and stops at the first bad one.
// A payload that fails its CRC inside records that hold together is marked damaged and the scan
// goes on. Allocates nothing from the file's lengths: payloads are checked a block at a time.
JournalScan scanJournal(int fd);
JournalScan scanJournalFile(const std::filesystem::path& path);

// The payload of `record` (a frame that carries data) read at its place and checked against its
// CRC; nothing when it cannot be read or does not match. Safe from any thread (pread).
std::optional<std::vector<std::uint8_t>> readPayload(int fd, const FrameRecord& record);

// A finished (or abandoned) journal opened for recovery. Holds the journal's lock while open, so
// a second instance cannot recover the same recording.
//
// Thread contract: open and destroy on one thread; payload() from any thread.
class JournalReader : public FramePayloads {
  public:
    enum class OpenResult { Opened, InUse, CannotOpen };

    JournalReader() = default;
    ~JournalReader() override;
    JournalReader(JournalReader&& other) noexcept;
    JournalReader& operator=(JournalReader&& other) noexcept;
    JournalReader(const JournalReader&) = delete;
    JournalReader& operator=(const JournalReader&) = delete;

    OpenResult open(const std::filesystem::path& path);
    const JournalScan& scan() const { return scan_; }
    // The payload holding frame `frameNumber`'s pixels (its own, or the repeated frame's).
    std::optional<std::vector<std::uint8_t>> payload(std::uint32_t frameNumber) const override;

  private:
    void close();
    int fd_ = -1;
    JournalScan scan_;
};

}  // namespace journal
