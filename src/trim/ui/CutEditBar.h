#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <map>
#include <optional>

#include "trim/EditCommands.h"

class QAction;
class QHBoxLayout;

namespace trim {

// The editor's commands as two rows of buttons on the Cut tab, and as actions (with their keys)
// for the Cut menu: Undo, Redo, Delete Frames, Duplicate, Reverse, Bounce, Speed…, Frame
// Duration…, Remove Duplicates…, Trim Still Ends. Each is enabled while its command can act.
// The commands that need a figure ask for it first.
class CutEditBar : public QWidget {
    Q_OBJECT

  public:
    explicit CutEditBar(EditCommands& commands, QWidget* parent = nullptr);

    // The actions in menu order, separators between the groups.
    QList<QAction*> menuActions() const { return menuActions_; }
    QAction* action(EditCommand command) const { return actions_.at(command); }
    // Sets the texts in the language shown (before the menus get their mnemonics).
    void placeTexts();
    // Asks for the figure of a command that needs one, then runs it; the others run at once.
    void run(EditCommand command);

  private:
    // A button in row 0 or 1, and its action at the end of the menu's.
    void addCommand(EditCommand command, const QList<QKeySequence>& keys, int row);
    // A separator in the menu, and a gap in `row` when one is given.
    void addSeparator(std::optional<int> row);
    void updateStates();

    EditCommands& commands_;
    std::array<QHBoxLayout*, 2> rows_{};
    std::map<EditCommand, QAction*> actions_;
    QList<QAction*> menuActions_;
};

}  // namespace trim
