/*
 * Carries the settings between an INI file, a TAppSettings value and the live view settings. One
 * table of names and member pointers drives both reading and writing, so a value's key, type and
 * place in the order are given in one spot. Reading walks the table until a number fails, takes
 * the session either way and clamps last, so the ranges hold even after a broken-off reading.
 * Writing walks the same table, then stores the window state and a fresh session, and syncs before
 * it reports success.
 */
#include "core/settings/AppSettings.h"

#include <QFile>
#include <QSettings>

#include <algorithm>
#include <variant>

namespace quillet {

namespace {

using TField = std::variant<int TAppSettings::*, bool TAppSettings::*, QString TAppSettings::*>;

struct TSetting {
    const char* Name;
    TField Field;
};

// The stored values in the order of reading. The first one missing or not a
// number ends the reading, so the order is part of the format.
const TSetting Settings[] = {
    {"Left", &TAppSettings::Left},           {"Top", &TAppSettings::Top},
    {"Width", &TAppSettings::Width},         {"Height", &TAppSettings::Height},
    {"SepLine", &TAppSettings::SepLine},     {"DocMap", &TAppSettings::DocMap},
    {"ClassView", &TAppSettings::ClassView}, {"FileExplorer", &TAppSettings::FileExplorer},
    {"Debugger", &TAppSettings::Debugger},   {"BlockEdging", &TAppSettings::BlockEdging},
    {"ZoomVal", &TAppSettings::ZoomVal},     {"AppFontNo", &TAppSettings::AppFontNo},
    {"BoxW", &TAppSettings::BoxW},           {"BoxH", &TAppSettings::BoxH},
    {"LPanel", &TAppSettings::LPanel},       {"HELP_PREF", &TAppSettings::HELP_PREF},
    {"BebHeight", &TAppSettings::BebHeight}, {"BreakAtFirst", &TAppSettings::BreakAtFirst},
};
// Kept out of the table because its absence must not count as an incomplete reading, and a
// minimised window must be able to skip writing it.
const TSetting MaximizedSetting = {"Maximized", &TAppSettings::Maximized};

// Each stored switch and the view setting it stands for.
struct TSwitch {
    bool TAppSettings::*Stored;
    bool TViewSettings::*Live;
};
const TSwitch ViewSwitches[] = {
    {&TAppSettings::SepLine, &TViewSettings::ShowSepLine},
    {&TAppSettings::DocMap, &TViewSettings::ShowDocMap},
    {&TAppSettings::ClassView, &TViewSettings::ShowClassView},
    {&TAppSettings::FileExplorer, &TViewSettings::ShowFileExplorer},
    {&TAppSettings::Debugger, &TViewSettings::ShowDebugger},
    {&TAppSettings::BlockEdging, &TViewSettings::ShowBlockEdging},
};

// Stands outside the session group, so removing that group on writing leaves this key alone.
const QString RestoreSessionKey = QStringLiteral("RestoreSession");
const QString SessionGroup = QStringLiteral("Session");
const QString ActiveKey = QStringLiteral("Active");
const QString FilesKey = QStringLiteral("Files");
const QString PathKey = QStringLiteral("Path");

// The text of a stored value. A value with commas comes back as a list; it
// is put together again, so that it stays what was written.
QString TextOf(const QVariant& v) {
    // An unquoted "en, de" in the file arrives as the list en and de, and leaves here as "en, de"
    // again.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

// On failure n keeps its value, so a default survives. Text such as "12.5" or "abc" fails just
// like a missing key.
bool ReadNumber(const QSettings& s, const QString& key, int& n) {
    if (!s.contains(key))
        return false;
    bool ok = false;
    const int v = TextOf(s.value(key)).toInt(&ok);
    if (ok)
        n = v;
    return ok;
}

// Reads one value into v; false when it ends the reading.
bool ReadSetting(const QSettings& s, const TSetting& d, TAppSettings& v) {
    const QString key = QLatin1String(d.Name);
    if (auto text = std::get_if<QString TAppSettings::*>(&d.Field)) {
        // The one value whose absence is no reason to stop.
        v.*(*text) = s.contains(key) ? TextOf(s.value(key)) : QString();
        return true;
    }
    int n = 0;
    if (!ReadNumber(s, key, n))
        return false;
    // Any number but 0 turns a switch on, so 2 or -1 also reads as true.
    if (auto number = std::get_if<int TAppSettings::*>(&d.Field))
        v.*(*number) = n;
    else
        v.*std::get<bool TAppSettings::*>(d.Field) = n != 0;
    return true;
}

// Switches are cast to int because QSettings would write a bool as "true" or "false", which
// ReadNumber rejects, and the next reading would stop there.
void WriteSetting(QSettings& s, const TSetting& d, const TAppSettings& v) {
    const QString key = QLatin1String(d.Name);
    if (auto text = std::get_if<QString TAppSettings::*>(&d.Field))
        s.setValue(key, v.*(*text));
    else if (auto number = std::get_if<int TAppSettings::*>(&d.Field))
        s.setValue(key, v.*(*number));
    else
        s.setValue(key, int(v.*std::get<bool TAppSettings::*>(d.Field)));
}

void ReadSession(QSettings& s, TAppSettings& v) {
    int restore = 1;
    if (ReadNumber(s, RestoreSessionKey, restore))
        v.RestoreSession = restore != 0;
    s.beginGroup(SessionGroup);
    v.SessionActive = s.value(ActiveKey).toString();
    const int n = s.beginReadArray(FilesKey);
    for (int i = 0; i < n; ++i) {
        // The file counts from 1: index 0 reads the Path of entry 1 under Files in the session
        // group.
        s.setArrayIndex(i);
        const QString path = s.value(PathKey).toString();
        if (!path.isEmpty())
            v.SessionFiles << path;
    }
    s.endArray();
    s.endGroup();
}

void WriteSession(QSettings& s, const TAppSettings& v) {
    s.setValue(RestoreSessionKey, int(v.RestoreSession));
    // Written afresh: entries of a longer list before must not linger.
    s.remove(SessionGroup);
    s.beginGroup(SessionGroup);
    s.setValue(ActiveKey, v.SessionActive);
    // Passing the size stores it even for an empty list, where the loop sets no index.
    s.beginWriteArray(FilesKey, int(v.SessionFiles.size()));
    for (int i = 0; i < v.SessionFiles.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(PathKey, v.SessionFiles[i]);
    }
    s.endArray();
    s.endGroup();
}

} // namespace

QStringList SettingNames() {
    QStringList names;
    for (const TSetting& d : Settings)
        names << QLatin1String(d.Name);
    names << QLatin1String(MaximizedSetting.Name);
    return names;
}

void ClampSettings(TAppSettings& s) {
    if (s.AppFontNo < 0 || s.AppFontNo > 1)
        s.AppFontNo = 0;
    s.ZoomVal = std::clamp(s.ZoomVal, -2, 3);
    // A width of 99 becomes 953 while 100 stays. There is no upper limit here.
    if (s.Width < TAppSettings::MinWindowSide)
        s.Width = TAppSettings::DesignWidth;
    if (s.Height < TAppSettings::MinWindowSide)
        s.Height = TAppSettings::DesignHeight;
}

// Copies zoom and font unchecked, so s should already have been through ClampSettings, as the
// result of ReadAppSettings has.
void ApplyToView(const TAppSettings& s, TViewSettings& v) {
    for (const TSwitch& w : ViewSwitches)
        v.*w.Live = s.*w.Stored;
    v.ZoomVal = s.ZoomVal;
    v.AppFontNo = s.AppFontNo;
}

void TakeFromView(const TViewSettings& v, TAppSettings& s) {
    for (const TSwitch& w : ViewSwitches)
        s.*w.Stored = v.*w.Live;
    s.ZoomVal = v.ZoomVal;
    s.AppFontNo = v.AppFontNo;
}

int LeftPanelWidthAtStart(int stored) {
    if (stored > 500)
        return 500;
    return stored < 150 ? 200 : stored;
}

QRect PlaceOnScreens(const QRect& window, const QList<QRect>& available, const QRect& primary) {
    for (const QRect& a : available)
        if (a.intersects(window))
            return window;
    // A 953x558 window that touches no screen, with a primary area of 800x600 at (0,0), lands at
    // (0,0) as 800x558.
    return QRect(primary.topLeft(), QSize(std::min(window.width(), primary.width()),
                                          std::min(window.height(), primary.height())));
}

TSettingsRead ReadAppSettings(const QString& path) {
    TSettingsRead r;
    // Checked first, because QSettings opens a missing file without an error and the absent "Left"
    // would then pass for damage.
    if (!QFile::exists(path))
        return r;
    QSettings s(path, QSettings::IniFormat);
    r.Complete = true;
    for (const TSetting& d : Settings) {
        if (!ReadSetting(s, d, r.Values)) {
            r.Complete = false;
            break;
        }
    }
    // Only a reading that went to the end decides the window's state.
    if (r.Complete)
        ReadSetting(s, MaximizedSetting, r.Values);
    ReadSession(s, r.Values);
    ClampSettings(r.Values);
    r.Damaged = !r.Complete || s.status() != QSettings::NoError;
    return r;
}

bool WriteAppSettings(const QString& path, const TAppSettings& v, TWindowShow show) {
    QSettings s(path, QSettings::IniFormat);
    for (const TSetting& d : Settings)
        WriteSetting(s, d, v);
    // Taken from show, not from v.Maximized.
    if (show != wsMinimized)
        s.setValue(QLatin1String(MaximizedSetting.Name), int(show == wsMaximized));
    WriteSession(s, v);
    // Forces the write now; otherwise it would happen in the destructor, after the status had been
    // looked at.
    s.sync();
    // A format error is the old file's; only a failed write counts here.
    return s.status() != QSettings::AccessError;
}

void KeepBackup(const QString& path) {
    if (!QFile::exists(path))
        return;
    const QString bak = path + QStringLiteral(".bak");
    // QFile::copy refuses an existing target, so the older copy has to go first.
    QFile::remove(bak);
    QFile::copy(path, bak);
}

} // namespace quillet
