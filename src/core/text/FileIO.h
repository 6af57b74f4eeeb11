// Whole-file reads and writes with messages the user can act on. Writes go
// through QSaveFile: the old file is replaced only once the new bytes are
// safely on disk, so a failed save never leaves a half-written document.
#pragma once

#include <QByteArray>
#include <QString>

namespace quillet {

// Raises EFileError naming the file and the reason.
QByteArray ReadWholeFile(const QString& FileName);
void WriteWholeFile(const QString& FileName, const QByteArray& Bytes);

} // namespace quillet
