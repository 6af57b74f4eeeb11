// The program's settings between runs: nineteen values in an INI file
// (~/.config/Quillet/Quillet.ini), read once at start-up in a fixed order and
// written once, when the user closes the window; and the session, the files
// that were open at that close. Integers and switches are stored as numbers
// (a switch as 0 or 1), "HELP_PREF" as text.
#pragma once

#include "core/settings/ViewSettings.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace quillet {

struct TAppSettings {
    // The window's client size when nothing was stored.
    static constexpr int DesignWidth = 953;
    static constexpr int DesignHeight = 558;
    // Narrower or lower stored sizes are taken for damage, not for a choice.
    static constexpr int MinWindowSide = 100;

    // The window's position and client size (pos() and size()).
    int Left = 0;
    int Top = 0;
    int Width = DesignWidth;
    int Height = DesignHeight;
    // The View menu's switches.
    bool SepLine = true;
    bool DocMap = true;
    bool ClassView = true;
    bool FileExplorer = true;
    bool Debugger = false;
    bool BlockEdging = true;
    int ZoomVal = 0;   // -2 to 3
    int AppFontNo = 1; // 0 "Courier New", 1 "Consolas"
    // The completion box's size as last dragged; 0 until then.
    int BoxW = 0;
    int BoxH = 0;
    int LPanel = 200; // the left panel's width
    QString HELP_PREF = QStringLiteral("en");
    int BebHeight = 150; // the debug panel's height
    bool BreakAtFirst = false;
    bool Maximized = false;

    // Our own: whether the files of the last close open again at start, and
    // those files (tab order) with the one that was active.
    bool RestoreSession = true;
    QStringList SessionFiles;
    QString SessionActive;

    friend bool operator==(const TAppSettings&, const TAppSettings&) = default;
};

struct TSettingsRead {
    TAppSettings Values;
    // Every value from "Left" to "BreakAtFirst" was read. Otherwise the
    // first missing or unreadable one ended the reading: the values before
    // it were taken, the rest (and "Maximized") keep their defaults.
    bool Complete = false;
    // The file exists but could not be read whole: it is worth a backup
    // before the next write replaces it.
    bool Damaged = false;
};

// Reads the file; a missing file is a first run (nothing read, not damaged).
// "HELP_PREF" is the one value whose absence does not end the reading: it
// yields the empty text. Values out of their range are held to it
// (ClampSettings).
TSettingsRead ReadAppSettings(const QString& path);

// Holds hand-edited values to what the program can show: the font number to
// 0 when it is not 0 or 1, the zoom step to -2..3, a width or height under
// 100 to the design size.
void ClampSettings(TAppSettings& s);

// The View switches, zoom step and font number between their stored form
// and the live view settings (the scale and the style are not stored).
void ApplyToView(const TAppSettings& s, TViewSettings& v);
void TakeFromView(const TViewSettings& v, TAppSettings& s);

// The left panel as start-up takes it: wider than 500 pixels gives 500,
// narrower than 150 gives 200 (the debug panel's rule is
// ClampDebugPanelHeight).
int LeftPanelWidthAtStart(int stored);

// Where a stored window goes: where it was when it overlaps the available
// area of any screen; otherwise (its monitor is gone) to the top left of
// the primary screen's available area, shrunk to fit it.
QRect PlaceOnScreens(const QRect& window, const QList<QRect>& available, const QRect& primary);

// What to store for "Maximized": a minimised window keeps the stored value.
enum TWindowShow { wsNormal, wsMaximized, wsMinimized };

// Writes every value (the file replaced atomically); false when the file
// could not be written.
bool WriteAppSettings(const QString& path, const TAppSettings& s, TWindowShow show);

// The value names in the order of reading, "Left" to "BreakAtFirst", then
// "Maximized", which is read apart.
QStringList SettingNames();

// Copies path to path + ".bak", replacing an older copy; nothing when path
// does not exist.
void KeepBackup(const QString& path);

} // namespace quillet
