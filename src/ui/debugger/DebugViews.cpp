/*
 * Turns the debugger's answers into trees and rows, and the user's clicks into requests. A context
 * answer rebuilds one of two trees and notes which connection it came from. The fetches that
 * Rebuild and Merge return go out through SendFetches with a tag, and PropertyAnswer uses that tag
 * to merge the reply into the right tree, which may lead to further fetches. Watch replies carry a
 * tag of their own and find their row by generation and watch id. The context number, 1 for global
 * and 0 for local, selects both the tree and its entry in FTreeConnection.
 */
#include "ui/debugger/DebugViews.h"

#include "ui/app/Prompts.h"
#include "ui/debugger/ContextTreeView.h"
#include "ui/debugger/DBGpServer.h"
#include "ui/debugger/DBGpWSocket.h"
#include "ui/debugger/DebugListView.h"
#include "ui/debugger/DebugPanel.h"
#include "ui/debugger/WatchForms.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

namespace quillet {

namespace {
// Holds the watch's id in column 0 of its row, so a row can be matched to its watch whatever its
// position or name.
constexpr int WatchIdRole = Qt::UserRole;

// Returns null when the tag is empty or of another type, so a caller can tell watch, tree and
// evaluation replies apart by trying a type. The pointer aims into sent's own variant and is valid
// only as long as that is; copy the tag to keep it longer.
template <class T> const T* TagOf(const TDBGpSent& sent) {
    const QVariant& tag = sent.Command.Tag;
    return tag.metaType() == QMetaType::fromType<T>() ? static_cast<const T*>(tag.constData())
                                                      : nullptr;
}
} // namespace

TDebugViews::TDebugViews(TDBGpServer* server, TDebugPanel* panel, QWidget* dialogParent)
    : QObject(panel), FServer(server) {
    GlobalTreeView = new TContextTreeView(1, panel);
    GlobalTreeView->setObjectName(QStringLiteral("GlobalTreeView"));
    LocalTreeView = new TContextTreeView(0, panel);
    LocalTreeView->setObjectName(QStringLiteral("LocalTreeView"));
    // The number bound here must fit the tree: it picks the connection to ask and returns in the
    // tag to pick the tree that takes the reply.
    GlobalTreeView->FOnFetch = [this](const TContextFetch& f) { SendFetches(1, {f}); };
    LocalTreeView->FOnFetch = [this](const TContextFetch& f) { SendFetches(0, {f}); };
    WatchesView = NewDebugListView(panel, QStringLiteral("WatchesView"),
                                   {{"Name", 150}, {"Value", 150}, {"Type", 150}});
    StackView =
        NewDebugListView(panel, QStringLiteral("StackView"),
                         {{"Level", 50}, {"File", 300}, {"Line", 70}, {"Where", 70}, {"Type", 70}});
    BreakPointsView = NewDebugListView(panel, QStringLiteral("BreakPointsView"),
                                       {{"Type", 100}, {"Line No", 70}, {"Hits", 70}});

    WatchesMenu = new QMenu(WatchesView);
    pmAddWatch = WatchesMenu->addAction(QStringLiteral("Add watch"));
    pmDeleteWatch = WatchesMenu->addAction(QStringLiteral("Delete watch"));
    connect(pmAddWatch, &QAction::triggered, this, &TDebugViews::pmAddWatchClick);
    connect(pmDeleteWatch, &QAction::triggered, this, &TDebugViews::pmDeleteWatchClick);
    WatchesView->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view reports this position in viewport coordinates, so it must be mapped from the
    // viewport and not from the view, whose header would shift the menu.
    connect(WatchesView, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        WatchesMenu->popup(WatchesView->viewport()->mapToGlobal(at));
    });

    panel->AddPage(GlobalTreeView, QStringLiteral("Global context"));
    panel->AddPage(LocalTreeView, QStringLiteral("Local context"));
    panel->AddPage(WatchesView, QStringLiteral("Watches"));
    panel->AddPage(StackView, QStringLiteral("Stack"));
    panel->AddPage(BreakPointsView, QStringLiteral("Breakpoints"));
    panel->Pages->setCurrentWidget(GlobalTreeView);

    AddWatchForm = new TAddWatchForm(dialogParent);
    AddEvalForm = new TAddEvalForm(dialogParent);
    EvalViewForm = new TEvalViewForm(dialogParent);
    FServer->SetViews(this);
}

// Takes this object back out of the server so that no pointer to it stays behind. If the server
// was destroyed first, the QPointer is already null and there is nothing to undo.
TDebugViews::~TDebugViews() {
    if (FServer)
        FServer->SetViews(nullptr);
}

TContextTreeView* TDebugViews::ViewOf(int context) const {
    return context == 1 ? GlobalTreeView : LocalTreeView;
}

TContextTree& TDebugViews::TreeOf(int context) const {
    return ViewOf(context)->Tree();
}

void TDebugViews::ContextAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer) {
    const int context = answer.Context == u"1" ? 1 : 0;
    // Must be set before SendFetches, which looks up the connection to ask through this entry.
    FTreeConnection[context] = conn->FID;
    SendFetches(context, ViewOf(context)->Rebuild(answer.Properties));
}

void TDebugViews::SendFetches(int context, const std::vector<TContextFetch>& fetches) {
    // The connection is stored as an id and looked up at each call, so no pointer can go stale
    // between an answer and the user opening a node. If the lookup finds none, the fetches are
    // dropped.
    TDBGpWSocket* conn = FServer ? FServer->ConnectionByID(FTreeConnection[context]) : nullptr;
    if (!conn)
        return;
    const TContextTree& tree = TreeOf(context);
    for (const TContextFetch& f : fetches) {
        TDBGpCommand c = tree.FetchCommand(f);
        // The tag comes back with the reply and tells PropertyAnswer which tree and which fetch it
        // belongs to; without it the reply would be ignored.
        c.Tag = QVariant::fromValue(TTreeTag{context, f});
        conn->Session.SendCommand(c);
    }
}

void TDebugViews::ClearLocalContext() {
    TreeOf(0).Clear();
}

// Leaves the watch rows standing; ClearViews removes those too.
void TDebugViews::ClearContexts() {
    TreeOf(1).Clear();
    TreeOf(0).Clear();
    StackView->clear();
    BreakPointsView->clear();
}

void TDebugViews::ClearViews() {
    ClearContexts();
    WatchesView->clear();
}

void TDebugViews::BreakPointListAnswer(TDBGpWSocket* conn, const TDBGpResponse&) {
    BreakPointsView->clear();
    for (const TBreakPoint& b : conn->BreakPointList())
        new QTreeWidgetItem(BreakPointsView, {b.BreakPointType, QString::number(b.LineNo),
                                              QString::number(b.HitCount)});
}

void TDebugViews::StackAnswer(TDBGpWSocket*, const TDBGpResponse& answer) {
    StackView->clear();
    for (const TDBGpStackEntry& s : answer.Stack)
        new QTreeWidgetItem(StackView, {s.Level, s.FileName, s.LineNo, s.Where, s.Type});
}

void TDebugViews::PropertyAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer,
                                 const TDBGpSent& sent) {
    // Watch replies branch off before the tree checks below, because an error is not final for
    // them: WatchAnswer may ask again in the global context.
    if (const TWatchTag* tag = TagOf<TWatchTag>(sent)) {
        WatchAnswer(conn, answer, *tag);
        return;
    }
    const TTreeTag* tag = TagOf<TTreeTag>(sent);
    // The tag is tested first because the last condition reads through it. That condition drops
    // late replies: if the tree was rebuilt from connection 2, an answer from connection 1 must
    // not be merged into it.
    if (!tag || answer.Error || answer.Properties.empty() ||
        FTreeConnection[tag->Context] != conn->FID)
        return;
    SendFetches(tag->Context, TreeOf(tag->Context).Merge(tag->Fetch, answer.Properties.front()));
}

void TDebugViews::ShowWatches(const std::vector<TWatch>& watches, int generation) {
    // From here on WatchAnswer discards replies tagged with a different generation, so an answer
    // to an earlier request cannot fill one of the new rows.
    FWatchGeneration = generation;
    WatchesView->clear();
    for (const TWatch& w : watches) {
        auto* row = new QTreeWidgetItem(WatchesView, {w.WatchName});
        row->setData(0, WatchIdRole, w.Id);
    }
}

// Searches by id and not by index, since rows may have been deleted while a request was under way;
// null means the watch has no row any more.
QTreeWidgetItem* TDebugViews::WatchRow(int watchId) const {
    for (int i = 0; i < WatchesView->topLevelItemCount(); ++i)
        if (WatchesView->topLevelItem(i)->data(0, WatchIdRole).toInt() == watchId)
            return WatchesView->topLevelItem(i);
    return nullptr;
}

void TDebugViews::WatchAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer,
                              const TWatchTag& tag) {
    if (tag.Generation != FWatchGeneration)
        return; // asked for rows that are gone
    // A global is not in a function's local context: ask the global one.
    if (answer.Error && answer.Error->Code == 300 && !tag.Global) {
        TDBGpCommand c = TDBGpCommand::PropertyGet(tag.WatchName, 1);
        // The copy keeps the watch id and generation, so the second reply finds the same row. Its
        // Global flag limits this to one retry: a second error 300 fails the test above and leaves
        // the row empty.
        TWatchTag global = tag;
        global.Global = true;
        c.Tag = QVariant::fromValue(global);
        conn->Session.SendCommand(c);
        return;
    }
    QTreeWidgetItem* row = WatchRow(tag.WatchId);
    if (!row || answer.Error || answer.Properties.empty())
        return; // no value: the row stays empty
    const TDBGpProperty& p = answer.Properties.front();
    row->setText(1, PropertyValueText(p));
    row->setText(2, p.Type);
}

void TDebugViews::pmAddWatchClick() {
    if (!AddWatchForm->Ask())
        return;
    const TPHPEdit* doc = FServer->Workspace()->ActiveDocument();
    const QString name = AddWatchForm->WatchEdit->text().trimmed();
    if (doc && !name.isEmpty())
        FServer->AddWatch(doc->GetDocPath(), name);
}

void TDebugViews::pmDeleteWatchClick() {
    const QTreeWidgetItem* row = WatchesView->currentItem();
    if (!row)
        return;
    // DeleteWatch takes a position in the server's list while the row knows only its id, so the id
    // is translated first: with ids 4, 7, 9, the row with id 7 deletes index 1. The loop stops
    // right after the call because the list may have changed.
    const int id = row->data(0, WatchIdRole).toInt();
    const auto& list = FServer->FWatchList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].Id == id) {
            FServer->DeleteWatch(int(i));
            break;
        }
    }
    delete row;
}

void TDebugViews::EvalBtnClick() {
    if (!AddEvalForm->Ask())
        return;
    const TPHPEdit* doc = FServer->Workspace()->ActiveDocument();
    const QString expression = AddEvalForm->EvalEdit->text();
    if (doc && !expression.trimmed().isEmpty())
        FServer->AddEval(doc->GetDocPath(), expression);
}

void TDebugViews::EvalAnswer(TDBGpWSocket*, const TDBGpResponse& answer, const TDBGpSent& sent) {
    const TEvalTag* tag = TagOf<TEvalTag>(sent);
    // The tag holds the expression as it was sent. The edit box is only a fallback, as it may hold
    // a newer expression by the time the answer arrives.
    const QString name = tag ? tag->Expression : AddEvalForm->EvalEdit->text();
    QString value;
    QString type;
    // An error is shown in the same row as a result would be, its message as the value. An answer
    // with neither error nor property leaves value and type empty, and the window still opens.
    if (answer.Error) {
        value = answer.Error->Message;
        type = QStringLiteral("error");
    } else if (!answer.Properties.empty()) {
        value = PropertyValueText(answer.Properties.front());
        type = answer.Properties.front().Type;
    }
    // Not from inside the socket's handler: a modal window runs its own
    // event loop, and the connection must not read again beneath it.
    QTimer::singleShot(0, this, [this, name, value, type] { ShowEval(name, value, type); });
}

void TDebugViews::ShowEval(const QString& name, const QString& value, const QString& type) {
    EvalViewForm->SetResult(name, value, type);
    Prompts().RunDialog(*EvalViewForm);
}

} // namespace quillet
