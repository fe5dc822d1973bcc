#include "platform/qt/ScreenReasonText.h"

#include <QStringList>

#include "platform/qt/FilledInText.h"

QString screenReasonText(const platform::ScreenReason& reason) {
    if (reason.empty()) {
        return {};
    }
    QStringList details;
    for (const std::string& detail : reason.details) {
        details << QString::fromStdString(detail);
    }
    QString sentence = filledInText(qtTrId(reason.key.c_str()), details);
    if (reason.systemMessage.empty()) {
        return sentence;
    }
    return filledInText(qtTrId("IDD_SCREEN_REASON_SYSTEM_MESSAGE"),
                        {sentence, QString::fromStdString(reason.systemMessage)});
}
