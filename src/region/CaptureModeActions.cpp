#include "app/AppDelegate.h"

// Full-screen and region capture modes.
void AppDelegate::OnRecordFullScreen(QObject* /*sender*/) {}
void AppDelegate::OnRecordRegion(QObject* /*sender*/) {}
