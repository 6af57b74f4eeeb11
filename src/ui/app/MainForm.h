// The main window: menus, tool bars, status bar and the workspace of open
// documents (one editor and one tab per document).
#pragma once

#include "core/assist/AssistSettings.h"
#include "core/editor/References.h"
#include "core/settings/AppSettings.h"
#include "core/settings/DataFolder.h"
#include "core/settings/DebuggerSettings.h"
#include "core/settings/FontTable.h"
#include "core/settings/History.h"
#include "core/settings/ViewSettings.h"
#include "core/syntax/ScanMode.h"
#include "core/text/DocumentEncodings.h"
#include "core/text/FileTypes.h"
#include "ui/editor/EditorCommands.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QActionGroup;
class QMenu;
class QMouseEvent;
class QScreen;
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;

namespace quillet {

class TClassView;
class TDBGpConfigForm;
class TDBGpServer;
class TDBGpWorkspace;
class TDebugPanel;
class TFileExplorer;
class TLeftPanel;
class TDebugViews;
class TPHPEdit;
class TSearchForm;
class TStatusBar;
class TTabControl;
class TStyleConfiguratorForm;
class TWordBoxForm;
class THelpHint;
class TShortHelpForm;
class TAboutBox;

// The window's own posted messages, one event type each.
enum TOwnEvent : int {
    // Opens the recent file held in ReopenPath, after the menu has closed.
    evReopenFile = QEvent::User + 1,
    // Opens the first command-line argument once the window is up.
    evOpenArgument = QEvent::User + 3,
    // Examines the word under the pointer (Ctrl held) after the editor has
    // taken the pointer's position.
    evFollowLink = QEvent::User + 4,
    // Jumps to the declaration of the link on display (Ctrl and a click).
    evJumpToRef = QEvent::User + 5,
    // Puts the bottom splitter back on the debug panel once a resize of the
    // window has settled.
    evPlaceBottomSplitter = QEvent::User + 6,
    // Opens the files of the last session, before the command-line argument.
    evRestoreSession = QEvent::User + 16,
};

// The number a new untitled document gets: the smallest from 1 upward that
// no tab caption "untitled N" (N without a leading zero) holds.
int NextUntitledNumber(const QStringList& captions);

// The save dialog's proposal for path under file type filterIndex: the
// extension replaced by the type's (none for "All types").
QString ProposedName(const QString& path, int filterIndex);

// Switches a command; a null action is no command.
void EnableCommand(QAction* a, bool on);

// The auxiliary windows that commands close before they open their own.
enum TAuxWindow : unsigned {
    awSearch = 1,
    awStyleConfigurator = 2,
    awAbout = 4,
    awShortHelp = 8,
    awAll = 15,
};

class TMainFormQLT : public QMainWindow {
    Q_OBJECT
public:
    // paths: the data folders and the settings file (see DataFolder.h; a
    // bare folder for tests); arguments: the command-line arguments after
    // the program name.
    explicit TMainFormQLT(const TAppPaths& paths, const QStringList& arguments = {},
                          QWidget* parent = nullptr);
    ~TMainFormQLT() override;

    // The data folder with a trailing "/".
    const QString& DataFolder() const { return FPaths.DataFolder; }
    const TAppPaths& Paths() const { return FPaths; }
    // The view settings every editor, document map and the tab strip follow.
    TViewSettings ViewSettings;

    // The workspace: slot index = document ID = tab ID; slots are never
    // reused, an empty slot is a destroyed document.
    std::vector<TPHPEdit*> PHPEdits;
    std::vector<QTimer*> DocCloseTimer;
    int ActivDocID = -1;
    bool mdOpen = false;
    bool BeginUserEdit = false;
    QString ReopenPath;
    THistoryList HistoryList;

    TTabControl* TabControl = nullptr;
    TStatusBar* StatusBar = nullptr;

    // The active editor, or nullptr when none is open.
    TPHPEdit* ActiveEdit() const;

    void ItNewClick();
    void ItOpenClick();
    void LoadDocFromFile(const QString& path);
    // Selects every document with exactly this path, else opens the file.
    void OpenOrActivate(const QString& path);
    void ChoiceTab(TTabControl* sender, int& tabID);
    void CloseTab(TTabControl* sender, int& tabID);
    void CloseTimerTab(QTimer* timer);
    void AssignActivDocWithMenu(TPHPEdit* activObj);
    void ChangeScanMode(TScanMode mode);
    void ReopenClick(QAction* item);
    void RebuildReopenMenu();
    void ReopenItemInsert(TPHPEdit* edit);
    // A path handed over by a second start.
    void ReceivePath(const QString& path);

    // File commands.
    void ItSaveClick();
    void ItSaveAsClick();
    void ItSaveAllClick();
    // Returns whether every tab closed.
    bool ItCloseAllClick();
    void ItExitClick();
    void CloseQueryTimerTimer();
    void ItTransCodeClick(const QString& encoding);
    QTimer* CloseQueryTimer = nullptr;

    // Edit commands (EditCommands.cpp); the context-menu entries only
    // trigger the main menu item of the same name.
    void ItUndoClick();
    void ItRedoClick();
    void ItCutClick();
    void ItCopyClick();
    void ItPasteClick();
    void ItDeleteClick();
    void ItSelectAllClick();
    void pmCutClick();
    void pmCopyClick();
    void pmPasteClick();
    void pmDeleteClick();
    void pmSelectAllClick();
    // The application-wide key handling that comes before the menu
    // shortcuts and the editor (KeyHook.cpp); true when the key is
    // swallowed.
    bool AppKeyHook(QObject* watched, QKeyEvent* e);
    // The text area's context menu is the main window's popup menu.
    bool ShowEditorPopup(QObject* watched, QEvent* e);
    // Ctrl with pointer moves and left presses over the active text area,
    // and the release of Ctrl; true when the event is swallowed.
    bool RefMouseHook(QObject* watched, QMouseEvent* e);
    void RefCtrlRelease();

    // Commands, public for the tool buttons, shortcuts and tests.
    QAction *ItNew, *ItOpen, *ItSave, *ItSaveAs, *ItSaveAll, *ItClose, *ItCloseAll, *ItPrint,
        *ItExit;
    QAction *ItUndo, *ItRedo, *ItCut, *ItCopy, *ItPaste, *ItDelete, *ItSelectAll;
    QAction *ItFind, *ItReplace;
    QAction *ItPageSeparator, *ItDocumentMap, *ItClassView, *ItFileExplorer, *ItDebugger,
        *ItBlockEdging, *ItZoomIn, *ItZoomOut, *itCourierNew, *itConsolas, *ItStyleConfigurator;
    // The radio items and the conversion commands, in the order of
    // DocumentEncodings.
    std::array<QAction*, DocEncodingCount> EncodingItems{};
    std::array<QAction*, DocEncodingCount> EncodingToItems{};
    QAction *pmCut, *pmCopy, *pmPaste, *pmDelete, *pmSelectAll;
    QMenu* ReopenMenu = nullptr;
    QMenu* EncodingMenu = nullptr;
    QMenu* PopupMenu = nullptr;
    // The six scan-mode buttons in the order HTML, PHP, JS, CSS, XML, TXT.
    std::array<QAction*, 6> ModeButtons{};

    // The Find/Replace window, created with the main window (SearchCommands.cpp).
    TSearchForm* SearchForm = nullptr;
    void ItFindClick();
    void ItReplaceClick();
    // Closes those of the windows (TAuxWindow bits) that are shown; a hidden
    // one is left alone (AuxWindows.cpp).
    void CloseAuxWindows(unsigned which);

    // View commands (ViewCommands.cpp). The font table follows the screen
    // scale of ViewSettings.
    std::array<QString, 2> AppFonts;
    TFontAttr FontAttr{};
    // Made on its first use (ItStyleConfiguratorClick).
    TStyleConfiguratorForm* StyleConfigurator = nullptr;
    void ItZoomInClick();
    void ItZoomOutClick();
    void FontItemClick(int fontNo);
    void ItPageSeparatorClick();
    void ItDocumentMapClick();
    void ItBlockEdgingClick();
    void ItStyleConfiguratorClick();
    void MainPanelResize();

    // The Class View's page of the left panel (ClassViewCommands.cpp).
    TClassView* ClassTreeView = nullptr;
    void ItClassViewClick();
    // Opens the selected item: its occurrences highlighted, the first one
    // selected, their count in the status bar.
    void ClassTreeViewDblClick();
    // The previous or next occurrence of the selected item (Left, Right).
    void ClassViewStep(bool forward);

    // Reference navigation (RefNavigation.cpp): RefIdentName, RefX, RefY,
    // RefIndex, RefDocID, RefObject and RefActivDocID.
    TReferences Refs;
    void FollowLink();
    // The jump to the declaration of the link on display.
    void JumpToRef();
    // Font, zoom, switches and map of a new editor from the current settings.
    void ApplyViewSettings(TPHPEdit* edit);

    // The debugger (DebugCommands.cpp): the client, its panel below the
    // editors and its options dialog; the View item "Debugger" with the tool
    // button "Debug" switches the panel, the XDebug menu drives sessions.
    TDebuggerSettings DebuggerSettings;
    TDBGpServer* DBGpServer = nullptr;
    TDebugPanel* DebugPanel = nullptr;
    TDebugViews* DebugViews = nullptr;
    QSplitter* BottomSplitter = nullptr;
    TDBGpConfigForm* DBGpConfigForm = nullptr;
    QMenu* DebugMenu = nullptr;
    QAction *ItListen, *ItRun, *ItRunToCursor, *ItTraceInto, *ItStepOver, *ItStepOut, *ItAddWatch,
        *ItEvaluate, *ItDebugOptions;
    void ItDebuggerClick();
    void ItListenClick();
    void ItDebugOptionsClick();
    // Shows or hides the panel at its stored height.
    void ShowDebugPanel(bool on);
    // Holds the panel between 150 pixels and half the window's height.
    void DebugPanelResize();
    // The debugger's part of each activation: the options follow the
    // stored first-line switch.
    void DebuggerActivate();

    // Code assistance and the Help menu (HelpCommands.cpp). HELP_PREF,
    // BoxW and BoxH are stored between sessions.
    TAssistSettings AssistSettings;
    TWordBoxForm* WordBoxForm = nullptr;
    TShortHelpForm* ShortHelpForm = nullptr;
    TAboutBox* AboutBox = nullptr;
    // The function help showing, if any.
    QPointer<THelpHint> HHint;
    QAction *Quillet = nullptr, *ItLangEn = nullptr, *ItLangRu = nullptr, *About = nullptr;
    QMenu* ItHelpLanguage = nullptr;
    void QuilletClick();
    void ItLangEnClick();
    void ItLangRuClick();
    void AboutClick();
    void CheckHelpLanguage();
    // The completion box's part of each activation: it hides and takes the
    // stored size.
    void WordBoxActivate();
    // Each time the window becomes active: the parts above.
    void FormActivate();
    // F1: the help of the PHP function at the active editor's caret.
    void ShowFunctionHelp();
    // Ctrl+Space: the completion box at the active editor's caret.
    void ShowWordBox();
    void CloseHelpHint();
    // Start, close and the stored settings (FormLifecycle.cpp). AppSettings
    // holds the values as read at start; the close stores the window's state
    // of that moment, and passes on the values of parts that keep none of
    // their own.
    TAppSettings AppSettings;
    QAction* ItRestoreSession = nullptr;
    void FormCreate();
    void FormResize();
    void FormAfterMonitorDpiChanged(int oldDPI, int newDPI);
    // The stored values for the window as it is: placement, switches,
    // panels and the session (open files with a path, in tab order).
    TAppSettings CurrentSettings() const;
    // The settings file and the history; failures are ignored.
    void WriteSettingsAndHistory(const TAppSettings& settings);
    QString HistoryPath() const { return DataFolder() + QStringLiteral("history.xml"); }
    // The toolbar for a screen scale: 32 high with 28-pixel buttons at 100 %,
    // else 19 with 16-pixel ones.
    void SizeToolBar(TScreenScale scale);

    // The panels (Panels.cpp): the left panel with its pages beside the main
    // panel, both above BottomSplitter's debug panel.
    QSplitter* LeftSplitter = nullptr;
    TLeftPanel* LeftPanel = nullptr;
    TFileExplorer* ShellTree = nullptr;
    void ItFileExplorerClick();
    // The left panel and its splitter are shown when a page of theirs is.
    void ShowLeftPanel();
    void LeftPanelResize();
    // Opens or selects the file of the file explorer's selected node.
    void ShellTreeDblClick();

    // Print (Ctrl+P): the active document on the chosen printer.
    void ItPrintClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreateMenus();
    void CreateDebugCommands(QMenu* menu);
    // The client, the panel and the dialog, once the main panel exists.
    void CreateDebugger();
    // A new editor's strip clicks reach the debugger.
    void ConnectDebugClick(TPHPEdit* edit);
    std::unique_ptr<TDBGpWorkspace> FDebugWorkspace;
    // The completion box, the Short Help and the About box, once.
    void CreateAssistWindows();
    void CreatePanels();
    // The font table and the font items for the screen scale in force.
    void SetupFonts();
    // Follows the window to other screens and their density changes.
    void WatchScreen();
    void WatchDensity(QScreen* screen);
    QMetaObject::Connection FScreenWatch;
    QMetaObject::Connection FDensityWatch;
    int FScreenDpi = 96;
    void PlaceBottomSplitter();
    void RestoreSession();
    bool FSettingsDamaged = false;
    bool FHistoryDamaged = false;
    // The session opens; an argument's turn comes after it.
    bool FRestoring = false;
    bool FArgumentWaits = false;
    // The left panel's width, also while it is hidden.
    int FLeftPanelWidth = 200;
    void ConnectEditCommands();
    void CreateToolBars();
    // The font table and items, the style configurator and the view commands.
    void SetupViewSettings();
    void ApplyFontToAll();
    // The cell metrics of the font and zoom step in force.
    const TFontMetric& EditFontMetric() const;
    TEditorCommands EditorCommands();
    TPHPEdit* CreateEditor();
    void ShowOnly(TPHPEdit* edit);
    void EnableDocumentCommands(bool on);
    void SetDocCommandsForLastTab();
    bool AnyModified(const TPHPEdit* except = nullptr) const;
    void OpenArgument();
    // The Yes branch of the close prompt; false when the user cancelled.
    bool SaveForClose(TPHPEdit* edit);
    void CreateFileCommands();
    void CreateSearchCommands();
    // Takes the link off the active editor and forgets the word.
    void ClearFollowLink(TPHPEdit* edit);
    // The save dialog for a document without a file; false when cancelled.
    bool SaveNewWithDialog(TPHPEdit* edit);
    void SavedUnder(TPHPEdit* edit, const QString& path);
    void AfterSave();
    // Terminates every editor and lets the close timers free them; the
    // program ends when the last is gone.
    void ReleaseAllEditors();
    bool FReleased = false;

    // The widget the application-wide key hook last acted at, for the key
    // event it acted on: the same event passing on to a parent is left alone.
    struct TKeyTrail {
        const QEvent* Event = nullptr;
        QEvent::Type Type = QEvent::None;
        QPointer<QWidget> Receiver;
    };
    TKeyTrail FKeyTrail;
    bool FirstStop(QWidget* w, const QKeyEvent* e);

    const TAppPaths FPaths;
    QStringList FArguments;
    // Set while the files opened at start wait for the first paint.
    bool FRestorePending = false;
    bool FArgumentPending = false;
    void ScheduleStartFiles(bool restoreSession);
    void PostStartFiles();
    QWidget* MainPanel = nullptr;
    QWidget* TabPanel = nullptr;
    QWidget* EditorHost = nullptr;
    QToolBar* ToolBar = nullptr;
    QToolBar* ModeBar = nullptr;
};

} // namespace quillet
