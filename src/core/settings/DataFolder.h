// Where the program's files live. Two folders, because nothing can be written
// beside an installed executable:
// - the shipped folder, read only: the help files and the starting copies
//   of the files below; "AppData" beside the executable in the build tree,
//   <prefix>/share/quillet/AppData when installed;
// - the data folder, the user's own (~/.local/share/Quillet): the files the
//   program writes (history.xml, styles.xml, DBGp.xml), created when needed.
// And the settings file, ~/.config/Quillet/Quillet.ini. The program computes
// the paths once at start and hands them to the main window; tests hand it
// temporary folders.
#pragma once

#include <QString>
#include <QStringList>

namespace quillet {

struct TAppPaths {
    // A window that reads and writes only the files of this data folder
    // (the shipped one is the same, there are no settings): for tests.
    TAppPaths(const QString& dataFolder = QString()); // NOLINT: implicit on purpose

    QString DataFolder;    // trailing "/"
    QString ShippedFolder; // trailing "/"
    // Empty: the settings are neither read nor written.
    QString SettingsFile;
};

// The shipped folder: "AppData" in the executable's folder when it exists
// (the build tree), else ../share/quillet/AppData beside its bin folder.
QString ShippedDataFolder();
// The per-user data folder (QStandardPaths::AppDataLocation) with a
// trailing "/".
QString UserDataFolder();
// ~/.config/Quillet/Quillet.ini (the per-user configuration location).
QString SettingsFilePath();

// The files the program writes whose starting copy it may ship.
QStringList WrittenDataFiles();
// Creates dataFolder when missing and copies into it each written data file
// that shipped has and it lacks; a user's file is never replaced.
void PrepareDataFolder(const QString& dataFolder, const QString& shipped);

// The paths of a real run, with the data folder prepared.
TAppPaths DefaultAppPaths();

// folder with a trailing "/" (added when missing), ready for a file name.
QString DataFolderPath(const QString& folder);

} // namespace quillet
