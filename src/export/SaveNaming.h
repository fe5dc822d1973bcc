#pragma once

#include <QDateTime>
#include <QString>

namespace exporting {

// The name the save dialog offers: "Vantelo 2026-12-18 21-30-05.gif" at `now` (local time), so
// saves neither overwrite one another nor need renaming, and sort by when they were made. No
// colons: they are not allowed in file names on every file system a user saves to.
QString suggestedSaveName(const QDateTime& now, const QString& extension);

}  // namespace exporting
