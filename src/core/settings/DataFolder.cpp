/*
 * Works out where the program's files live and readies the user's data folder. Folder paths go
 * through DataFolderPath, so file names can be appended directly. DefaultAppPaths settles all
 * three paths first and only then has the starting files copied from the shipped folder to the
 * data folder.
 */
#include "core/settings/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace quillet {

// ShippedFolder is initialised from the member DataFolder, which works because DataFolder is
// declared before it.
TAppPaths::TAppPaths(const QString& dataFolder)
    : DataFolder(DataFolderPath(dataFolder)), ShippedFolder(DataFolder) {}

QString DataFolderPath(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString ShippedDataFolder() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString beside = exeDir + QStringLiteral("/AppData");
    if (QDir(beside).exists())
        return DataFolderPath(beside);
    // An executable in /usr/bin gives /usr/share/quillet/AppData/.
    return DataFolderPath(QDir::cleanPath(exeDir + QStringLiteral("/../share/quillet/AppData")));
}

QString UserDataFolder() {
    return DataFolderPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString SettingsFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillet/Quillet.ini");
}

QStringList WrittenDataFiles() {
    return {QStringLiteral("history.xml"), QStringLiteral("styles.xml"),
            QStringLiteral("DBGp.xml")};
}

void PrepareDataFolder(const QString& dataFolder, const QString& shipped) {
    if (!QDir().mkpath(dataFolder))
        return;
    // Compared as QDir, so a trailing "/" on one side makes no difference.
    if (QDir(dataFolder) == QDir(shipped))
        return;
    for (const QString& name : WrittenDataFiles()) {
        const QString from = DataFolderPath(shipped) + name;
        const QString to = DataFolderPath(dataFolder) + name;
        // QFile::copy never overwrites: a user's file stays as it is.
        if (QFile::exists(from) && !QFile::exists(to) && QFile::copy(from, to))
            // An installed file is read-only; the user's copy must not be.
            QFile::setPermissions(to, QFile::permissions(to) | QFile::WriteOwner);
    }
}

TAppPaths DefaultAppPaths() {
    // Starts with "/" in both folders; the three fields are all set below before use.
    TAppPaths p;
    p.DataFolder = UserDataFolder();
    p.ShippedFolder = ShippedDataFolder();
    p.SettingsFile = SettingsFilePath();
    PrepareDataFolder(p.DataFolder, p.ShippedFolder);
    return p;
}

} // namespace quillet
