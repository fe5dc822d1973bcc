#pragma once

#include <QString>
#include <functional>

namespace platform {

// The progress sheet over the main window as a workflow drives it: opened fresh for each use,
// moved, closed. Main thread only.
class ProgressSheet {
  public:
    virtual ~ProgressSheet() = default;

    // Opens a new sheet whose bar runs from 0 to `maximum`, at 0.
    virtual void begin(double maximum) = 0;
    virtual bool isOpen() const = 0;
    // Moves the bar; nothing when no sheet is open.
    virtual void setValue(double value) = 0;
    // Closes the sheet and releases it; nothing when none is open.
    virtual void end() = 0;
    // What is being done now, in the sheet's label.
    virtual void setPhase(const QString& text) = 0;
    // A busy bar while the amount of work is not known.
    virtual void setIndeterminate(bool indeterminate) = 0;
    // Shows Cancel on the open sheet: its button, Escape and the close button call `onCancel`
    // (once); Ctrl+Q, which the sheet holds while it has the keyboard, calls `onQuit`.
    virtual void setCancellable(std::function<void()> onCancel, std::function<void()> onQuit) = 0;
};

}  // namespace platform
