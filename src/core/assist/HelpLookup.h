// F1's function help: the PHP function name at the caret and its entry in
// the help file of the chosen language. The help files are not XML: an entry
// is "<FName>" name "</FName>" followed by "<Desc>" text "</Desc>", and the
// file is searched as bytes for those marks.
#pragma once

#include "core/editor/EditorModel.h"

#include <QByteArray>
#include <QString>

namespace quillet {

// The function name at the caret: the text of the run that holds the
// character before the caret when the scanner marked it as a known PHP
// function; empty elsewhere (column 1, a variable, a string, a name the
// function list does not hold, a line the scanner has not written).
QString GetHelpFuncStr(const TEditorModel& model);

// dataFolder (ending in "/") + "ShortHelp_" + the language + ".xml"; a
// HELP_PREF other than "en" or "ru" takes the English file.
QString HelpFilePath(const QString& dataFolder, const QString& helpPref);

// The description of name in the help file's bytes: the first
// "<FName>name</FName>" (exact, case-sensitive), the next "<Desc>" after it
// and the next "</Desc>" after that; the text between, without leading and
// trailing blanks and control characters, decoded as UTF-8 (bad bytes as
// U+FFFD). Empty when a mark is missing or the text is.
QString FindHelpText(const QByteArray& file, const QString& name);

// The folder whose help file F1 reads for helpPref: dataFolder when the file
// is there (the build tree, or a folder a test names), else installedFolder
// when it is there (an installed program), else dataFolder.
QString HelpFolder(const QString& dataFolder, const QString& installedFolder,
                   const QString& helpPref);

// FindHelpText on the file of the language, read whole each time; empty
// when the file cannot be read.
QString ReadHelpText(const QString& dataFolder, const QString& helpPref, const QString& name);

} // namespace quillet
