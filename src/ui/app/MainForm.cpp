/*
 * Assembles the main window and routes the program's events to its commands. The constructor
 * builds the menus, tool bars, tab strip, editor host and panels in an order where later steps use
 * the actions and widgets of earlier ones. From then on an event filter on the application hands
 * input to the key, mouse and popup hooks, while events the window posts to itself start work that
 * had to wait, such as opening files. Files opened at start wait behind two flags until a paint or
 * a timer releases them. The destructor removes the filter, then frees the debugger client and the
 * editors.
 */
#include "ui/app/MainForm.h"

#include "ui/app/Application.h"
#include "ui/app/StatusBar.h"
#include "ui/app/StyleIcon.h"
#include "ui/app/TabControl.h"
#include "ui/debugger/DBGpServer.h"
#include "ui/editor/PHPEdit.h"
#include "ui/editor/StyleConfigurator.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace quillet {

namespace {

// How long the files opened at start wait for the window's first paint.
constexpr int ArgumentWaitMs = 500;

// The action belongs to parent but appears in no menu until the caller adds it; an empty key
// leaves it without a shortcut.
QAction* MakeAction(QObject* parent, const QString& text, const QKeySequence& key = {}) {
    auto* a = new QAction(text, parent);
    if (!key.isEmpty())
        a->setShortcut(key);
    return a;
}

} // namespace

void EnableCommand(QAction* a, bool on) {
    if (a)
        a->setEnabled(on);
}

TMainFormQLT::TMainFormQLT(const TAppPaths& paths, const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), FPaths(paths), FArguments(arguments) {
    setObjectName(QStringLiteral("TMainFormQLT"));
    setWindowTitle(QStringLiteral("Quillet"));
    resize(953, 558);

    // The application-wide hook: every event of the program passes here first.
    qApp->installEventFilter(this);

    // The menus come first: the tool bars put icons on the menu actions and show them as buttons,
    // and those pointers hold nothing usable until CreateMenus has run.
    CreateMenus();
    CreateToolBars();

    MainPanel = new QWidget(this);
    auto* mainLayout = new QVBoxLayout(MainPanel);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    // The strip fills a panel of its own and follows that panel's size.
    TabPanel = new QWidget(MainPanel);
    TabPanel->setFixedHeight(20);
    TabControl = new TTabControl(TabPanel);
    // The strip passes the tab ID by reference, and the lambdas hand that same reference on, so
    // ChoiceTab and CloseTab work on the strip's own variable and not on a copy.
    TabControl->FChoiceTab = [this](TTabControl* s, int& id) { ChoiceTab(s, id); };
    TabControl->FCloseTab = [this](TTabControl* s, int& id) { CloseTab(s, id); };
    mainLayout->addWidget(TabPanel);
    EditorHost = new QWidget(MainPanel);
    // All editors share one cell; only the visible one takes part in layout.
    auto* editorLayout = new QGridLayout(EditorHost);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    // With stretch 1 the editor host takes all the height that the fixed 20-pixel tab panel
    // leaves.
    mainLayout->addWidget(EditorHost, 1);
    // The left panel beside the editors; the debug panel joins below both.
    CreatePanels();

    StatusBar = new TStatusBar(this);
    setStatusBar(StatusBar);

    SetupViewSettings();
    CreateDebugger();
    CreateFileCommands();
    CreateSearchCommands();
    CreateAssistWindows();
    FormCreate();
}

void TMainFormQLT::ScheduleStartFiles(bool restoreSession) {
    // The files of the last session, then the command-line file, open once
    // the window has painted itself: it shows at once and large files load
    // into it after. A window that is never painted (started hidden) opens
    // them after a short while instead.
    FRestorePending = restoreSession;
    FArgumentPending = !FArguments.isEmpty();
    // Both the timer and the first paint lead to PostStartFiles. Whichever comes first clears the
    // flags, so the later one posts nothing and no file opens twice.
    if (FRestorePending || FArgumentPending)
        QTimer::singleShot(ArgumentWaitMs, this, &TMainFormQLT::PostStartFiles);
}

// Posts events instead of opening the files directly, so a call from within a paint returns at
// once and the loading starts from the event loop. Events of equal priority arrive in the order
// they were posted, which puts the session ahead of the argument.
void TMainFormQLT::PostStartFiles() {
    if (FRestorePending)
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(evRestoreSession)));
    if (FArgumentPending)
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(evOpenArgument)));
    FRestorePending = FArgumentPending = false;
}

TMainFormQLT::~TMainFormQLT() {
    // From here on the members go one by one, so the filter must no longer run and reach for them.
    qApp->removeEventFilter(this);
    // The client goes first: its connections must not outlive the workspace
    // they link to.
    delete DBGpServer;
    DBGpServer = nullptr;
    // A close timer that fired during the teardown would act on an editor that is about to be
    // deleted. Slots without a timer are null.
    for (QTimer* t : DocCloseTimer)
        if (t)
            t->stop();
    // They read ViewSettings, which goes before the window's children do.
    for (TPHPEdit*& e : PHPEdits) {
        // Slots of documents already destroyed are null, and deleting null does nothing.
        delete e;
        e = nullptr;
    }
    // The dialog is made on first use, so this may be null.
    delete StyleConfigurator;
    StyleConfigurator = nullptr;
}

void TMainFormQLT::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    // New and Open are connected on the spot and Close by the lambda below; Save, Save As and Save
    // All get only their caption and key here.
    ItNew = file->addAction(QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N), this,
                            &TMainFormQLT::ItNewClick);
    ItOpen = file->addAction(QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                             &TMainFormQLT::ItOpenClick);
    ReopenMenu = file->addMenu(QStringLiteral("Reopen"));
    ItRestoreSession = file->addAction(QStringLiteral("Restore Session"));
    ItRestoreSession->setCheckable(true);
    file->addSeparator();
    ItSave = MakeAction(this, QStringLiteral("Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    ItSaveAs =
        MakeAction(this, QStringLiteral("Save As"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    ItSaveAll = MakeAction(this, QStringLiteral("Save All"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addActions({ItSave, ItSaveAs, ItSaveAll});
    file->addSeparator();
    ItClose = MakeAction(this, QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W));
    // ActivDocID serves as the tab ID because slot index, document ID and tab ID are one number.
    // The strip is updated even when no editor is open.
    connect(ItClose, &QAction::triggered, this, [this] {
        if (ActiveEdit())
            TabControl->CloseTab(ActivDocID);
        TabControl->Update();
    });
    ItCloseAll = MakeAction(this, QStringLiteral("Close All"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    file->addActions({ItClose, ItCloseAll});
    file->addSeparator();
    ItPrint = file->addAction(QStringLiteral("Print"));
    ItPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    ItExit = MakeAction(this, QStringLiteral("Exit"), QKeySequence(Qt::ALT | Qt::Key_F4));
    file->addAction(ItExit);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    ItUndo = edit->addAction(QStringLiteral("Undo"));
    ItUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ItRedo = edit->addAction(QStringLiteral("Redo"));
    ItRedo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addSeparator();
    ItCut = edit->addAction(QStringLiteral("Cut"));
    ItCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    ItCopy = edit->addAction(QStringLiteral("Copy"));
    ItCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    ItPaste = edit->addAction(QStringLiteral("Paste"));
    ItPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    ItDelete = edit->addAction(QStringLiteral("Delete"));
    // AppKeyHook sees this key before the shortcut does. Without a selection it removes the
    // character right of the caret itself; with one it leaves the key to this command.
    ItDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    edit->addSeparator();
    ItSelectAll = edit->addAction(QStringLiteral("Select All"));
    ItSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    QMenu* search = menuBar()->addMenu(QStringLiteral("Search"));
    ItFind = search->addAction(QStringLiteral("Find..."));
    ItFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    ItReplace = search->addAction(QStringLiteral("Replace..."));
    ItReplace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));

    QMenu* view = menuBar()->addMenu(QStringLiteral("View"));
    ItPageSeparator = view->addAction(QStringLiteral("Page Separator"));
    ItDocumentMap = view->addAction(QStringLiteral("Document Map"));
    ItClassView = view->addAction(QStringLiteral("Class View"));
    ItFileExplorer = view->addAction(QStringLiteral("File Explorer"));
    ItDebugger = view->addAction(QStringLiteral("Debugger"));
    ItBlockEdging = view->addAction(QStringLiteral("Block Edging"));
    for (QAction* a :
         {ItPageSeparator, ItDocumentMap, ItClassView, ItFileExplorer, ItDebugger, ItBlockEdging})
        a->setCheckable(true);
    // The ticks start from the values ViewSettings holds while the window is being built.
    // setChecked does not emit triggered, so setting them runs no view command.
    ItPageSeparator->setChecked(ViewSettings.ShowSepLine);
    ItDocumentMap->setChecked(ViewSettings.ShowDocMap);
    ItClassView->setChecked(ViewSettings.ShowClassView);
    ItFileExplorer->setChecked(ViewSettings.ShowFileExplorer);
    ItBlockEdging->setChecked(ViewSettings.ShowBlockEdging);
    view->addSeparator();
    // The keys are only caption text here, with no shortcut set. AppKeyHook catches Ctrl with the
    // keypad's plus or minus and triggers these two actions.
    ItZoomIn = view->addAction(QStringLiteral("Zoom In\t\t\tCtrl+"));
    ItZoomOut = view->addAction(QStringLiteral("Zoom Out\t\tCtrl-"));
    // A tool bar button takes its label from the icon text, which would otherwise be derived from
    // the menu caption with its tabs and key names.
    ItZoomIn->setIconText(QStringLiteral("Zoom In"));
    ItZoomOut->setIconText(QStringLiteral("Zoom Out"));
    QMenu* fonts = view->addMenu(QStringLiteral("Fonts"));
    // An action group is exclusive by default, so ticking one font clears the other.
    auto* fontGroup = new QActionGroup(this);
    itCourierNew = fonts->addAction(QStringLiteral("Courier New"));
    itConsolas = fonts->addAction(QStringLiteral("Consolas"));
    for (QAction* a : {itCourierNew, itConsolas}) {
        a->setCheckable(true);
        fontGroup->addAction(a);
    }
    itConsolas->setChecked(true);
    view->addSeparator();
    ItStyleConfigurator = view->addAction(QStringLiteral("Style Configurator"));

    EncodingMenu = menuBar()->addMenu(QStringLiteral("Encoding"));
    auto* encGroup = new QActionGroup(this);
    // Both encoding arrays use the index of DocumentEncodings: EncodingItems[2] is the radio item
    // and EncodingToItems[2] the conversion command of the same entry. Keep the two loops in step
    // with that table.
    for (int i = 0; i < DocEncodingCount; ++i) {
        QAction* a = EncodingMenu->addAction(QString(DocumentEncodings[size_t(i)].RadioCaption));
        a->setCheckable(true);
        encGroup->addAction(a);
        EncodingItems[size_t(i)] = a;
    }
    EncodingMenu->addSeparator();
    for (int i = 0; i < DocEncodingCount; ++i)
        EncodingToItems[size_t(i)] =
            EncodingMenu->addAction(QString(DocumentEncodings[size_t(i)].CommandCaption));

    // Alt+X opens it.
    DebugMenu = menuBar()->addMenu(QStringLiteral("&XDebug"));
    CreateDebugCommands(DebugMenu);

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    Quillet = help->addAction(QStringLiteral("Quillet  Help"));
    ItHelpLanguage = help->addMenu(QStringLiteral("Help Language"));
    auto* langGroup = new QActionGroup(this);
    ItLangEn = ItHelpLanguage->addAction(QStringLiteral("Lang En"));
    ItLangRu = ItHelpLanguage->addAction(QStringLiteral("Lang Ru"));
    for (QAction* a : {ItLangEn, ItLangRu}) {
        a->setCheckable(true);
        langGroup->addAction(a);
    }
    ItLangEn->setChecked(true);
    About = help->addAction(QStringLiteral("About..."));

    // The popup entries carry no shortcuts: the keys belong to the Edit items of the same name,
    // which these entries trigger.
    PopupMenu = new QMenu(this);
    pmCut = PopupMenu->addAction(QStringLiteral("Cut"));
    pmCopy = PopupMenu->addAction(QStringLiteral("Copy"));
    pmPaste = PopupMenu->addAction(QStringLiteral("Paste"));
    pmDelete = PopupMenu->addAction(QStringLiteral("Delete"));
    PopupMenu->addSeparator();
    pmSelectAll = PopupMenu->addAction(QStringLiteral("Select All"));
    // Has to follow both the Edit menu and the popup menu, since it ties their actions together.
    ConnectEditCommands();

    // The watch and evaluation windows come with the debugger's views.
    EnableDocumentCommands(false);
}

// The buttons are the menu actions themselves, not copies, so enabling, disabling or ticking an
// action changes the menu item and its button together.
void TMainFormQLT::CreateToolBars() {
    ToolBar = addToolBar(QStringLiteral("ToolBar"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ItNew->setIcon(DeferredStandardIcon(QStyle::SP_FileIcon));
    ItOpen->setIcon(DeferredStandardIcon(QStyle::SP_DialogOpenButton));
    ItSave->setIcon(DeferredStandardIcon(QStyle::SP_DialogSaveButton));
    ItClose->setIcon(DeferredStandardIcon(QStyle::SP_DialogCloseButton));
    ItUndo->setIcon(DeferredStandardIcon(QStyle::SP_ArrowBack));
    ItRedo->setIcon(DeferredStandardIcon(QStyle::SP_ArrowForward));
    ToolBar->addActions({ItNew, ItOpen, ItSave, ItSaveAll, ItClose, ItCloseAll});
    ToolBar->addSeparator();
    ToolBar->addActions({ItCut, ItCopy, ItPaste, ItUndo, ItRedo});
    ToolBar->addSeparator();
    ToolBar->addActions({ItFind, ItReplace, ItZoomIn, ItZoomOut, ItPrint});
    ToolBar->addSeparator();
    ToolBar->addAction(ItDebugger);

    // Puts the mode buttons on a row of their own below the main tool bar.
    addToolBarBreak();
    ModeBar = addToolBar(QStringLiteral("ModePanel"));
    ModeBar->setObjectName(QStringLiteral("ModePanel"));
    ModeBar->setMovable(false);
    auto* group = new QActionGroup(this);
    // The position in this table becomes the index in ModeButtons, from 0 for HTML to 5 for TXT. A
    // new order here has to be matched wherever a button is picked by index.
    const std::pair<const char*, TScanMode> modes[6] = {{"HTML", smHTML}, {"PHP", smPHP},
                                                        {"JS", smJS},     {"CSS", smCSS},
                                                        {"XML", smXML},   {"TXT", smTXT}};
    for (int i = 0; i < 6; ++i) {
        QAction* a = ModeBar->addAction(QString::fromLatin1(modes[i].first));
        a->setCheckable(true);
        // No document is open yet, so there is no scan mode to change.
        a->setEnabled(false);
        // Keeps the mode on the button as an int, so a button can be matched to a TScanMode
        // without relying on its position.
        a->setData(int(modes[i].second));
        group->addAction(a);
        ModeButtons[i] = a;
        const TScanMode mode = modes[i].second;
        // The mode is captured by value because the loop variable is gone by the time of a click.
        // It is changed before the rescan, so that the rescan works with the new mode.
        connect(a, &QAction::triggered, this, [this, mode] {
            ChangeScanMode(mode);
            if (TPHPEdit* e = ActiveEdit())
                e->Rescan(0);
        });
    }
}

// Bundles what an editor needs to switch commands without knowing the main window. The menus and
// the status bar must exist by then, as the bundle takes their pointers as they are. EnableCommand
// goes along as a function pointer and ignores null actions.
TEditorCommands TMainFormQLT::EditorCommands() {
    TEditorCommands c;
    c.FUndoMenu = ItUndo;
    c.FRedoMenu = ItRedo;
    c.FSaveMenu = ItSave;
    c.FSaveAllMenu = ItSaveAll;
    c.FCutMenu = ItCut;
    c.FCopyMenu = ItCopy;
    c.FPasteMenu = ItPaste;
    c.FDeleteMenu = ItDelete;
    c.FpmCut = pmCut;
    c.FpmCopy = pmCopy;
    c.FpmDelete = pmDelete;
    c.FStatusBar = StatusBar;
    c.FEncodingItems = EncodingItems;
    c.FEnable = &EnableCommand;
    return c;
}

void TMainFormQLT::FormActivate() {
    WordBoxActivate();
    DebuggerActivate();
}

// Sees the events of all objects in the program, hence the many tests for watched == this.
// Returning true ends the event here; a break leads to the base class at the end and lets it
// travel on. The switch works on int because the window's own event numbers are not enumerators of
// QEvent::Type.
bool TMainFormQLT::eventFilter(QObject* watched, QEvent* event) {
    switch (int(event->type())) {
    case QEvent::KeyPress:
        // Set here as well as in AppKeyHook, which returns before setting it when the receiver is
        // not a widget or the event is only passing on to a parent.
        BeginUserEdit = true;
        [[fallthrough]];
    // Qt sends ShortcutOverride before it tries the shortcuts. That lets the hook drop a key, menu
    // shortcuts included, while the scan pass is still above the caret line; its key commands run
    // on KeyPress only.
    case QEvent::ShortcutOverride:
        if (AppKeyHook(watched, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::ContextMenu:
        if (ShowEditorPopup(watched, event))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        // Other buttons, such as the middle one, neither mark a user edit nor close the function
        // help, but RefMouseHook below still gets them.
        if (me->button() == Qt::LeftButton || me->button() == Qt::RightButton) {
            BeginUserEdit = true;
            CloseHelpHint();
        }
        if (RefMouseHook(watched, me))
            return true;
        break;
    }
    case QEvent::Wheel:
        CloseHelpHint();
        break;
    // Child widgets receive WindowActivate too; without the test FormActivate would run again for
    // each of them.
    case QEvent::WindowActivate:
        if (watched == this)
            FormActivate();
        break;
    case QEvent::MouseMove:
        // The result is dropped on purpose of the flow: a pointer move always goes on to its
        // widget, whatever the hook returns.
        RefMouseHook(watched, static_cast<QMouseEvent*>(event));
        break;
    case QEvent::KeyRelease: {
        const auto* ke = static_cast<QKeyEvent*>(event);
        // A held key can produce repeated releases, which must not count as letting go of Ctrl.
        // The widget test skips the window object that gets the event before the focus widget
        // does.
        if (ke->key() == Qt::Key_Control && !ke->isAutoRepeat() && watched->isWidgetType())
            RefCtrlRelease();
        break;
    }
    case evFollowLink:
        if (watched == this) {
            FollowLink();
            return true;
        }
        break;
    case evJumpToRef:
        if (watched == this) {
            JumpToRef();
            return true;
        }
        break;
    // PostStartFiles only posts, so the paint itself carries on as usual. It also clears both
    // flags, which makes later paints skip this step.
    case QEvent::Paint:
        if (watched == this && (FRestorePending || FArgumentPending))
            PostStartFiles();
        break;
    // ReopenPath must still hold the chosen path when this event arrives, as the event carries
    // none itself.
    case evReopenFile:
        if (watched == this) {
            LoadDocFromFile(ReopenPath);
            return true;
        }
        break;
    case evOpenArgument:
        if (watched == this) {
            // The session opens first; its loads let events run.
            if (FRestoring)
                FArgumentWaits = true;
            else
                OpenArgument();
            return true;
        }
        break;
    case evRestoreSession:
        if (watched == this) {
            RestoreSession();
            return true;
        }
        break;
    // The splitter is placed from a posted event and not in the resize itself, so the layout has
    // settled by then.
    case evPlaceBottomSplitter:
        if (watched == this) {
            PlaceBottomSplitter();
            return true;
        }
        break;
    // Resizes of other widgets pass through here as well and must not run the window's own
    // handling.
    case QEvent::Resize:
        if (watched == this)
            FormResize();
        break;
    default:
        break;
    }
    // Reached by events that no case above has ended; the base class does not filter them, so they
    // go on to their receiver.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quillet
