#pragma once

#include <QDateTime>
#include <QString>

namespace exporting {

// The name the save dialog offers: "Vantelo 2026-12-18 21-30-05.gif" at `now` (local time), so
// saves neither overwrite one another nor need renaming, and sort by when they were made. No
// colons: they are not allowed in file names on every file system a user saves to.
QString suggestedSaveName(const QDateTime& now, const QString& extension);

// The path chosen in a save dialog with the format's extension added when the name has none, as a
// native dialog may not add it: "clip" becomes "clip.gif"; "clip.gif", "clip.GIF" and a name the
// user gave another extension ("clip.png") stay. An extension is a last dot part of 1 to 5
// letters or digits, one a letter at least, so "Take 1.5" and "v2. final" have none; trailing
// dots go.
QString withFormatExtension(const QString& path, const QString& extension);

}  // namespace exporting
