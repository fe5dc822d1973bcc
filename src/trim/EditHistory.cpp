#include "trim/EditHistory.h"

namespace trim {

void EditHistory::record(Step step) {
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    done_ = steps_.size();
}

void EditHistory::clear() {
    steps_.clear();
    done_ = 0;
}

QString EditHistory::undoName() const {
    return canUndo() ? steps_[done_ - 1].name : QString();
}

QString EditHistory::redoName() const {
    return canRedo() ? steps_[done_].name : QString();
}

std::optional<EditState> EditHistory::undo() {
    if (!canUndo()) {
        return std::nullopt;
    }
    --done_;
    return steps_[done_].before;
}

std::optional<EditState> EditHistory::redo() {
    if (!canRedo()) {
        return std::nullopt;
    }
    ++done_;
    return steps_[done_ - 1].after;
}

}  // namespace trim
