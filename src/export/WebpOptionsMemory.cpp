#include "export/WebpOptionsMemory.h"

#include <QObject>
#include <QSettings>

#include "export/ExportSettings.h"
#include "export/WebpEncoderChoice.h"

namespace exporting {

void rememberWebpOptions(ExportSettings& settings, QSettings& file, QObject* context) {
    auto stored = [&file](const char* key) {
        return file.value(QLatin1String(key)).toString().toStdString();
    };
    settings.set_comboWebPEncoder(webpEncoderFromSetting(stored(kWebpEncoderKey)));
    settings.set_checkWebPLossless(webpLosslessFromSetting(stored(kWebpLosslessKey)));
    settings.set_spinWebPQuality(webpQualityFromSetting(stored(kWebpQualityKey)));
    auto remember = [&settings, &file] {
        file.setValue(QLatin1String(kWebpEncoderKey),
                      QString::fromStdString(webpEncoderSetting(settings.comboWebPEncoder())));
        file.setValue(QLatin1String(kWebpLosslessKey), settings.checkWebPLossless());
        file.setValue(QLatin1String(kWebpQualityKey), settings.spinWebPQuality());
    };
    QObject::connect(&settings, &ExportSettings::comboWebPEncoderChanged, context, remember);
    QObject::connect(&settings, &ExportSettings::checkWebPLosslessChanged, context, remember);
    QObject::connect(&settings, &ExportSettings::spinWebPQualityChanged, context, remember);
}

}  // namespace exporting
