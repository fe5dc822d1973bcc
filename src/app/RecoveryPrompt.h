#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace journal {
class JournalReader;
}  // namespace journal
namespace platform {
class Dialogs;
}  // namespace platform

// What the start-up offer of an unfinished recording works with.
struct RecoveryPrompt {
    platform::Dialogs& dialogs;
    QWidget* window = nullptr;
    // Takes the opened journal's frames into the frame store; false when it cannot.
    std::function<bool(const std::shared_ptr<journal::JournalReader>&,
                       const std::filesystem::path&)>
        recover;
    std::function<void(const QString&)> alert;
    // The memory available now, in bytes; unset: the system's (MemAvailable).
    std::function<std::optional<std::uint64_t>()> availableMemory = nullptr;
};

// Offers the recordings whose journals in `folder` no running instance owns, oldest first, until
// one is recovered (the frame store holds one recording; the rest wait for the next start).
// Discarded journals are deleted; unreadable ones are reported and set aside; those with no
// frame are deleted unasked. True when one was recovered.
bool offerRecovery(const std::filesystem::path& folder, const RecoveryPrompt& prompt);

// The text keys of the journal's messages, for the translation check.
QStringList journalTextKeys();
