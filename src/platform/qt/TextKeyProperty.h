#pragma once

// The property of a menu item whose text its own code looks up rather than the interface texts:
// the item's text key, from which the menus learn its English text (Chinese and Japanese menus
// show the English item's letter after theirs).
inline constexpr const char* kTextKeyProperty = "textKey";
