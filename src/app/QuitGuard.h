#pragma once

#include <QString>

class QWidget;

namespace platform {
class Dialogs;
}

// Whether quitting now would lose a recording the user never exported: one was stored since the
// last image was saved, or one is being recorded.
class QuitGuard {
  public:
    // The save pass stored a recording (`hasFrames` false when it had none).
    void recordingStored(bool hasFrames) { unexported_ = hasFrames; }
    // An image of the recording was saved where the user chose.
    void imageSaved() { unexported_ = false; }
    bool recordingUnexported() const { return unexported_; }

    struct Texts {
        QString message, informativeText, quit, cancel;
    };
    // True when quitting may go on: nothing would be lost, or the user chose to quit anyway.
    bool allowsQuit(platform::Dialogs& dialogs, QWidget* parent, bool recordingRuns,
                    const Texts& texts) const;

  private:
    bool unexported_ = false;
};
