#pragma once

#include <QObject>
#include <QString>

#include "platform/ScreenSource.h"
#include "platform/qt/ScreenReasonText.h"

namespace platform {

// A screen source's listener as Qt signals, for a controller that connects rather than
// implements. Main thread only, like the source that calls it.
class ScreenSourceSignals : public QObject, public ScreenSourceListener {
    Q_OBJECT
  public:
    using QObject::QObject;

    void screenSourceBecameAvailable() override { Q_EMIT becameAvailable(); }
    void screenSourceStopped(const ScreenReason& reason) override {
        Q_EMIT stopped(screenReasonText(reason));
    }

  Q_SIGNALS:
    void becameAvailable();
    void stopped(const QString& reason);
};

}  // namespace platform
