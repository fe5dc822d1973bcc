#include "app/AppDelegate.h"

// Playback of the selection on the Cut tab.
void AppDelegate::OnCutPlay(QObject* /*sender*/) {}
void AppDelegate::OnCutPause(QObject* /*sender*/) {}
void AppDelegate::OnCutStop(QObject* /*sender*/) {}
