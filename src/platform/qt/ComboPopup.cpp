#include "platform/qt/ComboPopup.h"

#include <QComboBox>

namespace platform {

void boundPopupHeight(QComboBox* combo, int visibleItems) {
    combo->setMaxVisibleItems(visibleItems);
    // Without this property the style's menu-like popup wins over the limit.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

}  // namespace platform
