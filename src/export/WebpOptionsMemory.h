#pragma once

class QObject;
class QSettings;

namespace exporting {

class ExportSettings;

// Loads the WebP's encoder, mode and quality from the settings file into `settings`, and writes
// them back whenever they change, for as long as `context` lives.
void rememberWebpOptions(ExportSettings& settings, QSettings& file, QObject* context);

}  // namespace exporting
