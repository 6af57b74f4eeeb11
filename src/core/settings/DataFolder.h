// The data folder: "AppData" beside the executable, holding the styles, the
// history, the debugger limits and the help files. Computed once by the
// program; tests point it at a temporary directory. Never created by us: a
// missing folder makes the writes into it fail quietly.
#pragma once

#include <QString>

namespace quillet {

// The folder with a trailing "/".
QString DataFolder();
// Replaces the folder (a trailing "/" is added when missing).
void SetDataFolder(const QString& folder);

} // namespace quillet
