#pragma once

#include <QString>

#include "export/SelectionCheck.h"

namespace exporting {

// The line an export's alert adds when frames of the selection were left out (missing,
// unreadable or of another size); empty when none was.
QString leftOutNote(const SelectionCheck& frames);

}  // namespace exporting
