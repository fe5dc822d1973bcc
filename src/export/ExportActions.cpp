#include "app/AppDelegate.h"

// The GIF and WebP exports.
void AppDelegate::OnGIFExport(QObject* /*sender*/) {}
void AppDelegate::Generate_WebP(QObject* /*sender*/) {}
