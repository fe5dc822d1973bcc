#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace journal {
class JournalEditAppender;
class JournalWriter;
struct JournalHeader;
struct EditListRecord;
}  // namespace journal

namespace recording {

class CompressedFrameList;

// The settings of the free-space check: below this many MiB free on the journal's disk, a
// recording ends as Stop would.
inline constexpr const char* kFreeSpaceMarginKey = "Recording/FreeSpaceMarginMiB";
inline constexpr std::uint64_t kDefaultFreeSpaceMarginMiB = 256;

// The free-space margin of a setting: a whole number of MiB (0 allowed), else the default.
std::uint64_t freeSpaceMarginBytes(const QString& setting);

// The on-disk journal of the recording in the frame list: made when a recording starts, kept
// after Stop and a crash (the frame folder is emptied at every start, so it may be the only copy),
// removed when the next recording starts or the app ends normally. A journal that cannot be made
// or stops says so once; the recording goes on in memory. Main thread only.
class RecordingJournal : public QObject {
    Q_OBJECT

  public:
    RecordingJournal(CompressedFrameList& frames, std::function<void(const QString&)> alert,
                     QObject* parent = nullptr);
    ~RecordingJournal() override;

    // A new recording into the (cleared) frame list: the last journal goes, a new one is made
    // in `folder` (none when empty) and attached to the list.
    void start(const journal::JournalHeader& header, const std::filesystem::path& folder);
    // The frame list now reads a recovered journal (whose whole records end at `validBytes`):
    // it goes like a journal of ours, and keeps the edits made from now on.
    void adoptRecovered(const std::filesystem::path& path, std::uint64_t validBytes,
                        std::uint32_t version);
    // The recording's edit list changed: the journal being written, or the recovered one, keeps
    // it.
    void appendEdits(journal::EditListRecord edits);
    // The app ends normally: the journal is not needed any more.
    void remove();
    // True when a journal is being written and its disk has less than `marginBytes` free.
    bool belowFreeSpace(std::uint64_t marginBytes) const;
    bool writing() const;

  private:
    void reportStopped(const QString& reason);

    CompressedFrameList& frames_;
    std::function<void(const QString&)> alert_;
    std::shared_ptr<journal::JournalWriter> writer_;
    std::filesystem::path recovered_;
    std::unique_ptr<journal::JournalEditAppender> recoveredEdits_;
    std::uint64_t generation_ = 0;  // so a late report of an old journal says nothing
};

}  // namespace recording
