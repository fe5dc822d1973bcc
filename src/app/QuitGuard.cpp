#include "app/QuitGuard.h"

#include "platform/Dialogs.h"

bool QuitGuard::allowsQuit(platform::Dialogs& dialogs, QWidget* parent, bool recordingRuns,
                           const Texts& texts) const {
    if (!unexported_ && !recordingRuns) {
        return true;
    }
    return dialogs.ask(parent, texts.message, texts.informativeText, texts.quit, texts.cancel);
}
