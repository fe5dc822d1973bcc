#pragma once

#include <QString>

#include "platform/ScreenReason.h"

// The sentence the user reads for `reason` in the loaded language; empty for no reason.
// Main thread (the translators live there).
QString screenReasonText(const platform::ScreenReason& reason);
