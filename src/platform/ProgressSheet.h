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
    // The label: what is being done now; nothing when no sheet is open.
    virtual void setPhase(const QString& text) = 0;
    // Offers Cancel on the open sheet: its button, Escape and closing the window call `onCancel`
    // once; the sheet stays up until end().
    virtual void setCancelHandler(std::function<void()> onCancel) = 0;
};

}  // namespace platform
