#include "app/RecoveryPrompt.h"

#include <QDateTime>
#include <QLocale>
#include <fstream>
#include <iterator>

#include "journal/JournalFolder.h"
#include "journal/RecoveryPlan.h"
#include "platform/desktop/Dialogs.h"
#include "platform/qt/FilledInText.h"
#include "platform/qt/LocalNumbers.h"
#include "recording/CompressedFrameList.h"
#include "recording/Log.h"
#include "recording/MemoryBudget.h"

namespace {

QString describeScanProblem(const journal::JournalScan& scan) {
    switch (scan.status) {
        case journal::ScanStatus::Empty:
        case journal::ScanStatus::Short:
            return QStringLiteral("the file ends before its header");
        case journal::ScanStatus::NotAJournal:
            return QStringLiteral("the file is not a recording journal");
        case journal::ScanStatus::BadHeader:
            return QStringLiteral("the file's header is damaged");
        case journal::ScanStatus::CannotRead:
            return QString::fromStdString(scan.error);
        default:
            return QStringLiteral("the file cannot be read");
    }
}

void setAside(const std::filesystem::path& path, const QString& problem,
              const RecoveryPrompt& prompt) {
    std::string error;
    const std::optional<std::filesystem::path> moved = journal::setAsideJournal(path, &error);
    qCWarning(recording::lcJournal, "the unfinished recording %s cannot be read (%s); %s",
              path.c_str(), qPrintable(problem),
              moved ? ("set aside as " + moved->string()).c_str() : error.c_str());
    prompt.alert(
        filledInText(qtTrId("IDD_JOURNAL_UNREADABLE"),
                     {problem, QString::fromStdString(moved ? moved->string() : path.string())}));
}

std::optional<std::uint64_t> availableMemory(const RecoveryPrompt& prompt) {
    if (prompt.availableMemory) {
        return prompt.availableMemory();
    }
    std::ifstream meminfo("/proc/meminfo");
    const std::string text((std::istreambuf_iterator<char>(meminfo)),
                           std::istreambuf_iterator<char>());
    return recording::availableMemoryBytes(text);
}

// Why the frames of a readable journal cannot come back; empty when they can. Such a journal is
// set aside like an unreadable one, before it is offered, so that it cannot fail a start again.
QString restoreProblem(const journal::JournalScan& scan, const RecoveryPrompt& prompt) {
    const journal::RecoveryPlan plan = journal::planRecovery(scan);
    if (plan.frames.empty()) {
        return QStringLiteral("none of its %1 frames can be restored: their pixels are damaged")
            .arg(scan.frames.size());
    }
    if (!plan.fitsIn(availableMemory(prompt))) {
        return QStringLiteral("its frames of %1 × %2 pixels need more memory than is available")
            .arg(plan.largestWidth)
            .arg(plan.largestHeight);
    }
    return {};
}

bool knownPayloadFormat(const journal::JournalScan& scan) {
    return scan.header.payloadFormat >= recording::CompressedFrameList::kOldestPayloadFormat &&
           scan.header.payloadFormat <= recording::CompressedFrameList::kPayloadFormat;
}

// What will come back, as the question counts it: the frames that can be restored
// (journal::planRecovery), not all the journal announces.
QString detailsOf(const journal::UnfinishedJournal& found) {
    const journal::RecoveryPlan plan = journal::planRecovery(found.scan);
    const QDateTime started =
        QDateTime::fromMSecsSinceEpoch(found.scan.header.startTimeUs / 1000).toLocalTime();
    return filledInText(qtTrId("IDD_RECOVER_DETAILS"),
                        {QLocale().toString(started, QLocale::ShortFormat),
                         platform::localNumber(plan.frames.size()),
                         platform::localDecimal(plan.lengthSeconds(found.scan), 1)});
}

// True when the recording was recovered.
bool offer(const journal::UnfinishedJournal& found, const RecoveryPrompt& prompt) {
    qCInfo(recording::lcJournal,
           "offering the unfinished recording %s: %zu of its %zu frames can be restored",
           found.path.c_str(), journal::planRecovery(found.scan).frames.size(), found.frameCount());
    if (!prompt.dialogs.ask(prompt.window, qtTrId("IDD_RECOVER_QUESTION"), detailsOf(found),
                            qtTrId("IDD_RECOVER"), qtTrId("IDD_DISCARD"))) {
        std::string error;
        if (!journal::discardJournal(found.path, &error)) {
            qCWarning(recording::lcJournal, "cannot delete %s: %s", found.path.c_str(),
                      error.c_str());
        }
        return false;
    }
    auto reader = std::make_shared<journal::JournalReader>();
    switch (reader->open(found.path)) {
        case journal::JournalReader::OpenResult::Opened:
            break;
        case journal::JournalReader::OpenResult::InUse:
            // Another start took it in the meantime.
            return false;
        case journal::JournalReader::OpenResult::CannotOpen:
            setAside(found.path, QStringLiteral("the file cannot be opened"), prompt);
            return false;
    }
    if (!reader->scan().readable()) {
        const QString problem = describeScanProblem(reader->scan());
        reader.reset();
        setAside(found.path, problem, prompt);
        return false;
    }
    if (!prompt.recover(reader, found.path)) {
        QString problem = restoreProblem(reader->scan(), prompt);
        if (problem.isEmpty()) {
            problem = knownPayloadFormat(reader->scan())
                          ? QStringLiteral("its frames cannot be listed in the memory available")
                          : QStringLiteral("its frames are of an unknown kind");
        }
        reader.reset();
        setAside(found.path, problem, prompt);
        return false;
    }
    return true;
}

}  // namespace

bool offerRecovery(const std::filesystem::path& folder, const RecoveryPrompt& prompt) {
    if (folder.empty()) {
        return false;
    }
    for (const journal::UnfinishedJournal& found : journal::findUnfinishedJournals(folder)) {
        if (!found.scan.readable()) {
            setAside(found.path, describeScanProblem(found.scan), prompt);
            continue;
        }
        if (found.frameCount() == 0) {
            journal::discardJournal(found.path);
            continue;
        }
        if (const QString problem = restoreProblem(found.scan, prompt); !problem.isEmpty()) {
            setAside(found.path, problem, prompt);
            continue;
        }
        if (offer(found, prompt)) {
            return true;
        }
    }
    return false;
}

QStringList journalTextKeys() {
    return {QStringLiteral("IDD_JOURNAL_NOT_CREATED"),
            QStringLiteral("IDD_JOURNAL_STOPPED"),
            QStringLiteral("IDD_DISK_SPACE_LOW"),
            QStringLiteral("IDD_RECOVER_QUESTION"),
            QStringLiteral("IDD_RECOVER_DETAILS"),
            QStringLiteral("IDD_RECOVER"),
            QStringLiteral("IDD_DISCARD"),
            QStringLiteral("IDD_JOURNAL_UNREADABLE"),
            QStringLiteral("IDD_FRAMES_DAMAGED")};
}
