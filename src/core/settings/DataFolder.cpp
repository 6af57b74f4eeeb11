#include "core/settings/DataFolder.h"

#include <QCoreApplication>

namespace quillet {

QString DefaultDataFolder() {
    return DataFolderPath(QCoreApplication::applicationDirPath() + QStringLiteral("/AppData"));
}

QString DataFolderPath(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace quillet
