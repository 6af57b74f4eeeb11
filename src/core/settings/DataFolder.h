// The data folder: "AppData" beside the executable, holding the styles, the
// history, the debugger limits and the help files. The program computes it
// once at start and hands it to the main window; tests hand it a temporary
// directory. Never created by us: a missing folder makes the writes into it
// fail quietly.
#pragma once

#include <QString>

namespace quillet {

// "AppData" in the executable's folder, with a trailing "/".
QString DefaultDataFolder();
// folder with a trailing "/" (added when missing), ready for a file name.
QString DataFolderPath(const QString& folder);
// Where an installed program finds the files it ships (the help files):
// <folder of the executable>/../share/quillet/AppData/, with a trailing "/".
// The build tree has them in the data folder instead.
QString InstalledDataFolder();

} // namespace quillet
