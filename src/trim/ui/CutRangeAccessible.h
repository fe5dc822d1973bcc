#pragma once

#include <QAccessibleWidget>

#include "trim/HandleKeys.h"

class View_Cut_Range;

namespace trim {

// What a screen reader sees of the range control: "Selection range" with two children, the
// handles "Start of selection" and "End of selection", each a value from 0 to 100 percent.
class CutRangeAccessible : public QAccessibleWidget {
  public:
    explicit CutRangeAccessible(View_Cut_Range* view);
    ~CutRangeAccessible() override;

    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    View_Cut_Range* view() const;

  private:
    mutable QAccessibleInterface* handles_[2] = {nullptr, nullptr};
};

// Makes Qt build a CutRangeAccessible for every View_Cut_Range; installing twice does nothing.
void installCutRangeAccessibleFactory();

}  // namespace trim
