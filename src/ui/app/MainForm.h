// The main window: menus, tool bars, status bar and the workspace of open
// documents (one editor and one tab per document).
#pragma once

#include "core/settings/DebuggerSettings.h"
#include "core/settings/FontTable.h"
#include "core/settings/History.h"
#include "core/settings/ViewSettings.h"
#include "core/syntax/ScanMode.h"
#include "core/text/DocumentEncodings.h"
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
class QSplitter;
class QTimer;
class QToolBar;
class QToolButton;

namespace quillet {

class TDBGpConfigForm;
class TDBGpServer;
class TDBGpWorkspace;
class TDebugPanel;
class TPHPEdit;
class TStatusBar;
class TTabControl;
class TStyleConfiguratorForm;

// The window's own posted messages, one event type each.
enum TOwnEvent : int {
    // Opens the recent file held in ReopenPath, after the menu has closed.
    evReopenFile = QEvent::User + 1,
    // Opens the first command-line argument once the window is up.
    evOpenArgument = QEvent::User + 3,
};

// The file types of the open and save dialogs, 1-based as the dialogs count.
struct TFileFilter {
    QString Text;
    QString Extension; // appended by the save dialog; empty for "All types"
};
extern const std::array<TFileFilter, 8> FileFilters;
QStringList FileFilterList();

// Filter index of a file extension (with its dot), compared in lower case.
int ExtentionFilter(const QString& ext);
// The scan mode a filter index stands for (an unknown index gives smTXT).
TScanMode ScanModeOfFilter(int filterIndex);
// The number a new untitled document gets: the smallest from 1 upward that
// no tab caption "untitled N" (N without a leading zero) holds.
int NextUntitledNumber(const QStringList& captions);

// The save dialog's proposal for path under file type filterIndex: the
// extension replaced by the type's (none for "All types").
QString ProposedName(const QString& path, int filterIndex);

// Switches a command unless its behaviour is not built yet.
void EnableCommand(QAction* a, bool on);

class TMainFormQLT : public QMainWindow {
    Q_OBJECT
public:
    // dataFolder: where the styles, the history and the other data files
    // live (see DataFolder.h); arguments: the command-line arguments after
    // the program name.
    explicit TMainFormQLT(const QString& dataFolder, const QStringList& arguments = {},
                          QWidget* parent = nullptr);
    ~TMainFormQLT() override;

    // The data folder with a trailing "/".
    const QString& DataFolder() const { return FDataFolder; }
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
    // Font, zoom, switches and map of a new editor from the current settings.
    void ApplyViewSettings(TPHPEdit* edit);

    // The debugger (DebugCommands.cpp): the client, its panel below the
    // editors and its options dialog; the View item "Debugger" with the tool
    // button "Debug" switches the panel, the XDebug menu drives sessions.
    TDebuggerSettings DebuggerSettings;
    TDBGpServer* DBGpServer = nullptr;
    TDebugPanel* DebugPanel = nullptr;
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
    // Each time the window becomes active.
    void FormActivate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void CreateMenus();
    void CreateDebugCommands(QMenu* menu);
    // The client, the panel and the dialog, once the main panel exists.
    void CreateDebugger();
    std::unique_ptr<TDBGpWorkspace> FDebugWorkspace;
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

    const QString FDataFolder;
    QStringList FArguments;
    // The command-line file waits for the window's first paint: the window
    // shows at once and a large file loads into it after. A window that is
    // never painted (started hidden) opens it after a short while instead.
    bool FArgumentPending = false;
    void PostOpenArgument();
    QWidget* MainPanel = nullptr;
    QWidget* TabPanel = nullptr;
    QWidget* EditorHost = nullptr;
    QToolBar* ToolBar = nullptr;
    QToolBar* ModeBar = nullptr;
};

} // namespace quillet
