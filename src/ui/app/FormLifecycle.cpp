// The main window's start and close: the stored settings taken in order and
// mirrored in menus and panels, the screen scale and its changes, the
// history, the session of the last close, and what the close stores.
#include "core/settings/HistoryFile.h"
#include "ui/app/Application.h"
#include "ui/app/ClassView.h"
#include "ui/app/FileExplorer.h"
#include "ui/app/LeftPanel.h"
#include "ui/app/MainForm.h"
#include "ui/app/TabControl.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace quillet {

namespace {

// The density the screen reports, as the scale classifies it. Qt scales by
// the device pixel ratio itself, so the logical density is the one that
// tells what our own pixel sizes should follow.
int ScreenDpi(const QScreen* screen) {
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

} // namespace

void TMainFormQLT::FormCreate() {
    // Defaults, then the stored values in their order (AppSettings.h).
    TSettingsRead read;
    if (!FPaths.SettingsFile.isEmpty())
        read = ReadAppSettings(FPaths.SettingsFile);
    FSettingsDamaged = read.Damaged;
    AppSettings = read.Values;
    const TAppSettings& s = AppSettings;
    ApplyToView(s, ViewSettings);
    ItRestoreSession->setChecked(s.RestoreSession);

    // A stored frame on a monitor that is gone comes back to the primary one.
    QList<QRect> available;
    for (const QScreen* screen : QGuiApplication::screens())
        available << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect frame = PlaceOnScreens(QRect(s.Left, s.Top, s.Width, s.Height), available,
                                       primary ? primary->availableGeometry() : QRect());
    move(frame.topLeft());
    resize(frame.size());

    // The panels' sizes corrected, then the menus and pages follow the
    // settings in force, also after a reading that stopped early.
    FLeftPanelWidth = LeftPanelWidthAtStart(s.LPanel);
    DebuggerSettings.BebHeight = ClampDebugPanelHeight(s.BebHeight, height());
    DebuggerSettings.BreakAtFirst = s.BreakAtFirst;
    AssistSettings.HELP_PREF = s.HELP_PREF;
    AssistSettings.BoxW = s.BoxW;
    AssistSettings.BoxH = s.BoxH;
    CheckHelpLanguage();
    ItPageSeparator->setChecked(ViewSettings.ShowSepLine);
    ItDocumentMap->setChecked(ViewSettings.ShowDocMap);
    ItClassView->setChecked(ViewSettings.ShowClassView);
    ItFileExplorer->setChecked(ViewSettings.ShowFileExplorer);
    ItBlockEdging->setChecked(ViewSettings.ShowBlockEdging);
    ShowDebugPanel(ViewSettings.ShowDebugger);
    if (read.Complete && s.Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);

    ViewSettings.ScreenScale = ScreenScaleOfDpi(ScreenDpi(screen()), ViewSettings.ScreenScale);
    SetupFonts();
    SizeToolBar(ViewSettings.ScreenScale);

    // A broken history keeps the entries read before the fault, and the
    // menu shows them.
    FHistoryDamaged = LoadHistoryFile(HistoryPath(), HistoryList) == hrBroken;
    RebuildReopenMenu();

    ScheduleStartFiles(s.RestoreSession && !s.SessionFiles.isEmpty());

    ShellTree->Start(QDir::homePath());
    // The Class View, the first page, is in front when both show.
    LeftPanel->ShowPage(ShellTree, ViewSettings.ShowFileExplorer);
    LeftPanel->ShowPage(ClassTreeView, ViewSettings.ShowClassView);
    ShowLeftPanel();
    TabControl->ReScale(ViewSettings.ScreenScale);
}

void TMainFormQLT::RestoreSession() {
    FRestoring = true;
    const TAppSettings& s = AppSettings;
    int active = -1;
    for (const QString& path : s.SessionFiles) {
        // A file deleted since leaves quietly, and its history entry with it.
        if (!QFileInfo(path).isFile()) {
            if (HistoryList.Remove(path))
                RebuildReopenMenu();
            continue;
        }
        try {
            OpenOrActivate(path);
        } catch (const std::exception& e) {
            // One unreadable file must not keep the others closed.
            ShowException(e);
            continue;
        }
        if (path == s.SessionActive)
            active = ActivDocID;
    }
    if (active >= 0) {
        TabControl->SelectTab(active);
        TabControl->Update();
    }
    FRestoring = false;
    if (FArgumentWaits) {
        FArgumentWaits = false;
        OpenArgument();
    }
}

TAppSettings TMainFormQLT::CurrentSettings() const {
    TAppSettings s = AppSettings;
    s.Left = pos().x();
    s.Top = pos().y();
    s.Width = width();
    s.Height = height();
    TakeFromView(ViewSettings, s);
    s.LPanel = FLeftPanelWidth;
    s.BebHeight = DebuggerSettings.BebHeight;
    s.BreakAtFirst = DebuggerSettings.BreakAtFirst;
    s.HELP_PREF = AssistSettings.HELP_PREF;
    s.BoxW = AssistSettings.BoxW;
    s.BoxH = AssistSettings.BoxH;
    s.Maximized = isMaximized();
    s.RestoreSession = ItRestoreSession->isChecked();
    s.SessionFiles.clear();
    s.SessionActive.clear();
    for (const TTabs& tab : TabControl->Tabs()) {
        const TPHPEdit* e = tab.PtrID >= 0 && tab.PtrID < int(PHPEdits.size())
                                ? PHPEdits[size_t(tab.PtrID)]
                                : nullptr;
        if (!e || e->Model().FTerminate || e->GetDocState() != dsOpen)
            continue;
        s.SessionFiles << e->GetDocPath();
        if (tab.PtrID == ActivDocID)
            s.SessionActive = e->GetDocPath();
    }
    return s;
}

void TMainFormQLT::WriteSettingsAndHistory(const TAppSettings& settings) {
    // A file that could not be read whole is kept once before it is replaced.
    if (!FPaths.SettingsFile.isEmpty()) {
        if (FSettingsDamaged)
            KeepBackup(FPaths.SettingsFile);
        FSettingsDamaged = false;
        const TWindowShow show =
            isMinimized() ? wsMinimized : (settings.Maximized ? wsMaximized : wsNormal);
        WriteAppSettings(FPaths.SettingsFile, settings, show);
    }
    if (FHistoryDamaged)
        KeepBackup(HistoryPath());
    FHistoryDamaged = false;
    SaveHistoryFile(HistoryPath(), HistoryList);
}

void TMainFormQLT::FormResize() {
    DebugPanelResize();
    // Once: a drag sends resizes faster than the layout settles.
    QCoreApplication::removePostedEvents(this, evPlaceBottomSplitter);
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(evPlaceBottomSplitter)));
}

void TMainFormQLT::SizeToolBar(TScreenScale scale) {
    const bool full = scale == ss100;
    const int button = full ? 28 : 16;
    ToolBar->setFixedHeight(full ? 32 : 19);
    ToolBar->setIconSize(QSize(button - 8, button - 8));
    for (QAction* a : ToolBar->actions()) {
        // A button with a caption and no picture keeps the width its text needs.
        if (auto* b = qobject_cast<QToolButton*>(ToolBar->widgetForAction(a))) {
            b->setMinimumSize(button, button);
            b->setMaximumHeight(button);
        }
    }
}

void TMainFormQLT::FormAfterMonitorDpiChanged(int /*oldDPI*/, int newDPI) {
    // The font table keeps the scale of the start.
    ViewSettings.ScreenScale = ScreenScaleOfDpi(newDPI, ViewSettings.ScreenScale);
    for (TPHPEdit* e : PHPEdits)
        if (e)
            e->ReScale();
    TabControl->ReScale(ViewSettings.ScreenScale);
    SizeToolBar(ViewSettings.ScreenScale);
}

void TMainFormQLT::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!FScreenWatch)
        WatchScreen();
}

void TMainFormQLT::WatchScreen() {
    QWindow* w = windowHandle();
    if (!w)
        return;
    FScreenWatch = connect(w, &QWindow::screenChanged, this, [this](QScreen* screen) {
        WatchDensity(screen);
        const int dpi = ScreenDpi(screen);
        FormAfterMonitorDpiChanged(FScreenDpi, dpi);
        FScreenDpi = dpi;
    });
    WatchDensity(w->screen());
}

void TMainFormQLT::WatchDensity(QScreen* screen) {
    disconnect(FDensityWatch);
    FScreenDpi = ScreenDpi(screen);
    if (!screen)
        return;
    FDensityWatch = connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this, screen] {
        const int dpi = ScreenDpi(screen);
        FormAfterMonitorDpiChanged(FScreenDpi, dpi);
        FScreenDpi = dpi;
    });
}

} // namespace quillet
