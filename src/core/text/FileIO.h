// Whole-file reads and writes with messages the user can act on. Writes go
// through QSaveFile: the old file is replaced only once the new bytes are
// safely on disk, so a failed save never leaves a half-written document.
#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace quillet {

// The message of a file error: what failed, the file, the reason.
QString FileErrorMessage(const char* What, const QString& FileName, const QString& Reason);

// "There is not enough memory for it." as the reason of a file error.
QString NoMemoryMessage(const char* What, const QString& FileName);

// Raise EFileError naming the file and the reason.
QByteArray ReadWholeFile(const QString& FileName);
// Opens File (named FileName) for reading, with ReadWholeFile's checks and
// messages; the reads that follow report their errors with FailRead.
void OpenForReading(QFile& File, const QString& FileName);
[[noreturn]] void FailRead(QFile& File, const QString& FileName);
void WriteWholeFile(const QString& FileName, const QByteArray& Bytes);

} // namespace quillet
