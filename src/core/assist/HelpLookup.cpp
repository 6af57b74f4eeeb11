/*
 * Finds the function name under the caret and looks up its description in a help file. The name
 * comes from the scanner's recorded runs rather than from splitting the text, so only what the
 * scanner marked as a function yields one. A path is then built from folder and language, and the
 * file's bytes are searched for the name and the text after it. Nothing is cached, and each
 * failure along the way ends in an empty string.
 */
#include "core/assist/HelpLookup.h"

#include "core/assist/AssistSettings.h"

#include <QFile>

namespace quillet {

QString GetHelpFuncStr(const TEditorModel& model) {
    const TPos caret = model.CaretPos();
    const TStateArray& records = model.FScanner.LineStates();
    if (caret.Y < 0 || caret.Y >= int(records.size()))
        return QString();
    const TStateRec& r = records[size_t(caret.Y)];
    if (r.Capacity() == 0)
        return QString();
    // The first run starting right of the character before the caret; the
    // run before it holds that character.
    const int last = std::min(int(r.Max), r.Capacity() - 1);
    // Columns count from 1. In "strlen($a)" with the caret at column 4, a function run starting at
    // 1 and the next at 7 give i = 1; at column 1 no run qualifies and i stays 0.
    int i = 0;
    while (i <= last && r.J(i) <= caret.X - 1)
        ++i;
    if (i < 1 || i > last || r.Pos(i - 1) != ScanFunc)
        return QString();
    const TLineText line = model.Line(caret.Y);
    // Columns become 0-based indexes here: starts 1 and 7 give the range 0 to 6, "strlen". The end
    // is capped at the line's length.
    const int from = r.J(i - 1) - 1;
    const int to = std::min<int>(r.J(i) - 1, int(line.size()));
    if (from < 0 || from >= to)
        return QString();
    return line.View().mid(from, to - from).toString();
}

QString HelpFilePath(const QString& dataFolder, const QString& helpPref) {
    return dataFolder + QStringLiteral("ShortHelp_") + HelpLanguage(helpPref) +
           QStringLiteral(".xml");
}

QString HelpFolder(const QString& dataFolder, const QString& installedFolder,
                   const QString& helpPref) {
    if (!QFile::exists(HelpFilePath(dataFolder, helpPref)) &&
        QFile::exists(HelpFilePath(installedFolder, helpPref)))
        return installedFolder;
    return dataFolder;
}

QString FindHelpText(const QByteArray& file, const QString& name) {
    if (name.isEmpty())
        return QString();
    // The closing mark is part of the search, so "str" does not stop at the entry of "strlen".
    const QByteArray entry = "<FName>" + name.toUtf8() + "</FName>";
    const qsizetype at = file.indexOf(entry);
    if (at < 0)
        return QString();
    static const QByteArray open = "<Desc>";
    static const QByteArray close = "</Desc>";
    const qsizetype descOpen = file.indexOf(open, at + entry.size());
    if (descOpen < 0)
        return QString();
    qsizetype from = descOpen + open.size();
    qsizetype to = file.indexOf(close, from);
    if (to < 0)
        return QString();
    // Blanks and control characters around the text go (the bytes of
    // multi-byte UTF-8 characters are all above 0x7F).
    const auto trimmed = [](char c) { return quint8(c) <= 0x20 || quint8(c) == 0x7F; };
    while (from < to && trimmed(file[from]))
        ++from;
    while (to > from && trimmed(file[to - 1]))
        --to;
    return QString::fromUtf8(file.constData() + from, to - from);
}

QString ReadHelpText(const QString& dataFolder, const QString& helpPref, const QString& name) {
    QFile f(HelpFilePath(dataFolder, helpPref));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return FindHelpText(f.readAll(), name);
}

} // namespace quillet
