#pragma once

class QComboBox;

namespace platform {

// A list of rates (1 to 60) would open as a popup as tall as the screen: the desktop's style
// lays a non-editable list's popup out like a menu and ignores the visible-item limit. This
// keeps the popup a scrolling list of at most `visibleItems` rows.
void boundPopupHeight(QComboBox* combo, int visibleItems = 12);

}  // namespace platform
