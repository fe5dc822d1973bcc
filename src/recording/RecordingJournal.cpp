#include "recording/RecordingJournal.h"

#include <QMetaObject>
#include <QPointer>

#include "journal/JournalEditAppender.h"
#include "journal/JournalFolder.h"
#include "journal/JournalWriter.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/OwnerThread.h"
#include "recording/CompressedFrameList.h"
#include "recording/Log.h"

namespace recording {

std::uint64_t freeSpaceMarginBytes(const QString& setting) {
    bool ok = false;
    const qulonglong mib = setting.trimmed().toULongLong(&ok);
    return (ok ? mib : kDefaultFreeSpaceMarginMiB) * 1024 * 1024;
}

RecordingJournal::RecordingJournal(CompressedFrameList& frames,
                                   std::function<void(const QString&)> alert, QObject* parent)
    : QObject(parent), frames_(frames), alert_(std::move(alert)) {}

RecordingJournal::~RecordingJournal() = default;

void RecordingJournal::start(const journal::JournalHeader& header,
                             const std::filesystem::path& folder) {
    platform::assertOwnerThread(this);
    remove();
    if (folder.empty()) {
        return;
    }
    const std::uint64_t generation = ++generation_;
    QPointer<RecordingJournal> self(this);
    // May come from any thread: the single alert is the main thread's.
    auto stopped = [self, generation](const std::string& reason) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, reason] {
                if (self && self->generation_ == generation) {
                    self->reportStopped(QString::fromStdString(reason));
                }
            },
            Qt::QueuedConnection);
    };
    std::string error;
    std::unique_ptr<journal::JournalWriter> writer =
        journal::JournalWriter::create(folder, header, stopped, {}, &error);
    if (!writer) {
        qCWarning(lcJournal, "the recording has no journal: %s", error.c_str());
        alert_(filledInText(qtTrId("IDD_JOURNAL_NOT_CREATED"), {QString::fromStdString(error)}));
        return;
    }
    writer_ = std::move(writer);
    frames_.setJournal(writer_);
}

void RecordingJournal::adoptRecovered(const std::filesystem::path& path, std::uint64_t validBytes,
                                      std::uint32_t version) {
    platform::assertOwnerThread(this);
    recovered_ = path;
    std::string error;
    recoveredEdits_ = journal::JournalEditAppender::open(path, validBytes, version, &error);
    if (!recoveredEdits_) {
        qCWarning(lcJournal, "edits of the recovered recording are not journalled: %s",
                  error.c_str());
    }
}

void RecordingJournal::appendEdits(journal::EditListRecord edits) {
    if (writer_) {
        writer_->appendEdits(std::move(edits));
    } else if (recoveredEdits_) {
        recoveredEdits_->append(std::move(edits));
    }
}

void RecordingJournal::remove() {
    platform::assertOwnerThread(this);
    ++generation_;
    if (writer_) {
        writer_->finish(journal::JournalWriter::Ending::Remove);
        writer_.reset();
    }
    recoveredEdits_.reset();
    if (!recovered_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(recovered_, ignored);
        recovered_.clear();
    }
}

bool RecordingJournal::writing() const {
    return writer_ && !writer_->stopped();
}

bool RecordingJournal::belowFreeSpace(std::uint64_t marginBytes) const {
    if (!writing()) {
        return false;
    }
    const std::optional<std::uint64_t> free =
        journal::availableDiskBytes(writer_->path().parent_path());
    return free && *free < marginBytes;
}

void RecordingJournal::reportStopped(const QString& reason) {
    platform::assertOwnerThread(this);
    qCWarning(lcJournal, "the recording's journal stopped: %s", qPrintable(reason));
    alert_(filledInText(qtTrId("IDD_JOURNAL_STOPPED"), {reason}));
}

}  // namespace recording
