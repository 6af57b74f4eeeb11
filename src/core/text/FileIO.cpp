#include "core/text/FileIO.h"

#include "core/text/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quillet {

namespace {

[[noreturn]] void Fail(const char* What, const QString& FileName, const QString& Reason) {
    throw EFileError(FileErrorMessage(What, FileName, Reason));
}

} // namespace

QString FileErrorMessage(const char* What, const QString& FileName, const QString& Reason) {
    return QStringLiteral("%1 \"%2\". %3")
        .arg(QLatin1String(What), QDir::toNativeSeparators(FileName), Reason);
}

QString NoMemoryMessage(const char* What, const QString& FileName) {
    return FileErrorMessage(What, FileName, QStringLiteral("There is not enough memory for it."));
}

void OpenForReading(QFile& File, const QString& FileName) {
    // A pipe or a device would block the open or never end; only plain files
    // (and folders, which QFile turns down with its own reason) go on.
    const QFileInfo info(FileName);
    if (info.exists() && !info.isFile() && !info.isDir())
        Fail("Cannot open file", FileName, QStringLiteral("It is not a regular file."));
    File.setFileName(FileName);
    if (!File.open(QIODevice::ReadOnly))
        Fail("Cannot open file", FileName, File.errorString());
}

void FailRead(QFile& File, const QString& FileName) {
    Fail("Cannot read file", FileName, File.errorString());
}

QByteArray ReadWholeFile(const QString& FileName) {
    QFile file;
    OpenForReading(file, FileName);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        FailRead(file, FileName);
    return bytes;
}

void WriteWholeFile(const QString& FileName, const QByteArray& Bytes) {
    QSaveFile file(FileName);
    // Unbuffered, so that a short write shows in write()'s count: a buffered
    // write that fails only while commit() flushes would go unnoticed and
    // leave a cut-off file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        Fail("Cannot create file", FileName, file.errorString());
    if (file.write(Bytes) != Bytes.size()) {
        QString reason = file.errorString();
        if (file.error() == QFileDevice::NoError || reason.isEmpty())
            reason = QStringLiteral("Not all bytes could be written; the disk may be full.");
        file.cancelWriting();
        Fail("Cannot write file", FileName, reason);
    }
    if (!file.commit())
        Fail("Cannot write file", FileName, file.errorString());
}

} // namespace quillet
