// Whole-file reads and writes with messages the user can act on. Writes go
// through QSaveFile: the old file is replaced only once the new bytes are
// safely on disk, so a failed save never leaves a half-written document.
#pragma once

#include <QByteArray>
#include <QString>

namespace quillet {

// The message of a file error: what failed, the file, the reason.
QString FileErrorMessage(const char* What, const QString& FileName, const QString& Reason);

// Raise EFileError naming the file and the reason.
QByteArray ReadWholeFile(const QString& FileName);
void WriteWholeFile(const QString& FileName, const QByteArray& Bytes);

} // namespace quillet
