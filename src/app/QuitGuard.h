#pragma once

#include <QString>

class QWidget;

namespace platform {
class Dialogs;
}

// Whether quitting now would lose a recording the user never exported: one was stored since the
// last image was saved, or one is being recorded or written. Such a recording keeps its journal,
// so the next start offers it back, on any ending but a Quit the user chose in the question.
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
    bool allowsQuit(platform::Dialogs& dialogs, QWidget* parent, bool recordingUnderWay,
                    const Texts& texts);
    // Whether the app may end without the recording's journal: nothing unexported would be lost,
    // or the user answered the question with Quit.
    bool journalMayGo(bool recordingUnderWay) const {
        return lossAccepted_ || (!unexported_ && !recordingUnderWay);
    }

  private:
    bool unexported_ = false;
    bool lossAccepted_ = false;
};
