#include "core/settings/DataFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace quillet {

QString DefaultDataFolder() {
    return DataFolderPath(QCoreApplication::applicationDirPath() + QStringLiteral("/AppData"));
}

QString DataFolderPath(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString InstalledDataFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/quillet/AppData")) +
           u'/';
}

} // namespace quillet
