#include "app/QuitGuard.h"

#include "platform/desktop/Dialogs.h"

bool QuitGuard::allowsQuit(platform::Dialogs& dialogs, QWidget* parent, bool recordingUnderWay,
                           const Texts& texts) {
    if (!unexported_ && !recordingUnderWay) {
        return true;
    }
    lossAccepted_ =
        dialogs.ask(parent, texts.message, texts.informativeText, texts.quit, texts.cancel);
    return lossAccepted_;
}
