#include "platform/qt/LocalNumbers.h"

#include <QLocale>

namespace platform {

QString localNumber(std::uint64_t value) {
    return QLocale().toString(static_cast<qulonglong>(value));
}

QString localDecimal(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

}  // namespace platform
