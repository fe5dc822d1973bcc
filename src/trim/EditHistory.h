#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "trim/EditList.h"
#include "trim/RangeGeometry.h"

namespace trim {

// The timeline as an edit leaves it: the edit list and the selection.
struct EditState {
    std::shared_ptr<const EditList> edits;
    CutPercents selection;
};

// The edits of one recording, for Undo and Redo: each step keeps the state before and after it
// and the name of its command. Unlimited; a new edit after Undo drops what could be redone.
// States are shared, not copied, so a step costs one edit list.
class EditHistory {
  public:
    struct Step {
        EditState before;
        EditState after;
        QString name;
    };

    void record(Step step);
    void clear();

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // The names of the commands Undo and Redo would take back or do again; empty when none.
    QString undoName() const;
    QString redoName() const;
    // The state to go back to, or forward to; none when there is nothing to undo or redo.
    std::optional<EditState> undo();
    std::optional<EditState> redo();

  private:
    std::vector<Step> steps_;
    std::size_t done_ = 0;
};

}  // namespace trim
