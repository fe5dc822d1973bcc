#include "trim/ui/CutEditBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

#include "platform/qt/FilledInText.h"
#include "trim/ui/EditValueDialog.h"

namespace trim {

namespace {

constexpr double kDefaultSpeed = 2.0;
constexpr double kLongestFrameMs = 60'000;

// "Speed…" is "Speed" in "Undo Speed".
QString withoutEllipsis(QString text) {
    if (text.endsWith(QChar(0x2026))) {
        text.chop(1);
    } else if (text.endsWith(QLatin1String("..."))) {
        text.chop(3);
    }
    return text;
}

}  // namespace

CutEditBar::CutEditBar(EditCommands& commands, QWidget* parent)
    : QWidget(parent), commands_(commands) {
    setObjectName(QStringLiteral("cutEditBar"));
    // Two rows, so that the buttons keep their texts in a window of the smallest width.
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    for (QHBoxLayout*& row : rows_) {
        row = new QHBoxLayout;
        row->addStretch();
        rows->addLayout(row);
    }
    addCommand(EditCommand::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, 0);
    addCommand(EditCommand::Redo,
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
               0);
    addSeparator(0);
    // Speed… before Delete Frames in the menu, so that each item finds a letter of its own.
    addCommand(EditCommand::Speed, {}, 1);
    addCommand(EditCommand::FrameDuration, {}, 1);
    addSeparator(1);
    addCommand(EditCommand::DeleteFrames, {QKeySequence(Qt::Key_Delete)}, 0);
    addCommand(EditCommand::Duplicate, {QKeySequence(Qt::CTRL | Qt::Key_D)}, 0);
    addCommand(EditCommand::Reverse, {}, 0);
    addCommand(EditCommand::Bounce, {}, 0);
    addSeparator(std::nullopt);
    addCommand(EditCommand::RemoveDuplicates, {}, 1);
    addCommand(EditCommand::TrimStillEnds, {}, 1);
    for (QHBoxLayout* row : rows_) {
        row->addStretch();
    }
    connect(&commands_, &EditCommands::statesChanged, this, &CutEditBar::updateStates);
    placeTexts();
    updateStates();
}

void CutEditBar::addCommand(EditCommand command, const QList<QKeySequence>& keys, int row) {
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    actions_[command] = action;
    menuActions_ << action;
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::StrongFocus);
    rows_.at(static_cast<std::size_t>(row))->addWidget(button);
}

void CutEditBar::addSeparator(std::optional<int> row) {
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    menuActions_ << separator;
    if (row) {
        rows_.at(static_cast<std::size_t>(*row))->addSpacing(12);
    }
}

void CutEditBar::placeTexts() {
    for (const auto& [command, action] : actions_) {
        action->setText(EditCommands::commandName(command));
    }
    updateStates();
}

void CutEditBar::updateStates() {
    for (const auto& [command, action] : actions_) {
        action->setEnabled(commands_.enabled(command));
    }
    // Undo and Redo say which command they take back or do again.
    const struct {
        EditCommand command;
        const char* key;
        QString name;
    } named[] = {
        //: The tooltip of Undo on the Cut tab; %1 is the command it takes back.
        {EditCommand::Undo, "IDD_EDIT_UNDO_NAMED", commands_.undoName()},
        //: The tooltip of Redo on the Cut tab; %1 is the command it does again.
        {EditCommand::Redo, "IDD_EDIT_REDO_NAMED", commands_.redoName()},
    };
    for (const auto& entry : named) {
        QAction* action = actions_.at(entry.command);
        action->setToolTip(entry.name.isEmpty()
                               ? EditCommands::commandName(entry.command)
                               : filledInText(qtTrId(entry.key), {withoutEllipsis(entry.name)}));
    }
}

void CutEditBar::run(EditCommand command) {
    if (!commands_.enabled(command)) {
        return;
    }
    switch (command) {
        case EditCommand::Undo:
            commands_.undo();
            break;
        case EditCommand::Redo:
            commands_.redo();
            break;
        case EditCommand::DeleteFrames:
            commands_.deleteFrames();
            break;
        case EditCommand::Duplicate:
            commands_.duplicate();
            break;
        case EditCommand::Reverse:
            commands_.reverse();
            break;
        case EditCommand::Bounce:
            commands_.bounce();
            break;
        case EditCommand::Speed:
            //: The prompt of Speed…: how many times as fast the selected frames play.
            EditValueDialog::ask(window(),
                                 {withoutEllipsis(EditCommands::commandName(command)),
                                  qtTrId("IDD_EDIT_SPEED_PROMPT"), kSlowestSpeed, kFastestSpeed,
                                  0.25, 2, kDefaultSpeed, QStringLiteral(" ×")},
                                 [this](double speed) { commands_.changeSpeed(speed); });
            break;
        case EditCommand::FrameDuration: {
            const double ms =
                std::chrono::duration<double, std::milli>(commands_.firstSelectedDuration())
                    .count();
            //: The prompt of Frame Duration…: how long each selected frame shows.
            EditValueDialog::ask(
                window(),
                {withoutEllipsis(EditCommands::commandName(command)),
                 qtTrId("IDD_EDIT_DURATION_PROMPT"), 1, kLongestFrameMs, 10, 0,
                 std::max(1.0, std::round(ms)), QStringLiteral(" ms")},
                [this](double value) {
                    commands_.setFrameDuration(std::chrono::milliseconds(std::llround(value)));
                });
            break;
        }
        case EditCommand::RemoveDuplicates:
            //: The prompt of Remove Duplicates…: 0 % drops only identical frames.
            EditValueDialog::ask(
                window(),
                {withoutEllipsis(EditCommands::commandName(command)),
                 qtTrId("IDD_EDIT_DUPLICATES_PROMPT"), 0, 100, 0.5, 1, 0, QStringLiteral(" %")},
                [this](double percent) { commands_.removeDuplicates(percent); });
            break;
        case EditCommand::TrimStillEnds:
            commands_.trimStillEnds();
            break;
    }
}

}  // namespace trim
