#pragma once

#include <QObject>

#include "export/GifControls.h"

namespace exporting {

class ExportSettings;

// Keeps the Save tab's controls and the export settings alike: what the user sets goes into the
// settings, and a value set on the settings shows in its control. The controls' values at the
// start become the settings' first values. Main thread only.
class SaveTabBinding : public QObject {
    Q_OBJECT

  public:
    SaveTabBinding(const GifControls& controls, ExportSettings& settings,
                   QObject* parent = nullptr);

  private:
    void takeValuesFromControls();
    void connectControlsToSettings();
    void connectSettingsToControls();

    GifControls controls_;
    ExportSettings& settings_;
};

}  // namespace exporting
