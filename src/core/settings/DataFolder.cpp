#include "core/settings/DataFolder.h"

#include <QCoreApplication>

namespace quillet {

namespace {
QString& Folder() {
    static QString folder;
    return folder;
}
} // namespace

QString DataFolder() {
    if (Folder().isEmpty())
        SetDataFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/AppData/"));
    return Folder();
}

void SetDataFolder(const QString& folder) {
    Folder() = folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace quillet
