// The debug panel's views of what the engine reports while the script
// stands: the global and local context trees, the watches with their pop-up
// menu, the stack and the engine's breakpoints, and the watch and
// evaluation dialogs. The client hands them the answers (TDBGpViews); they
// ask the client's connections for what the user opens in the trees.
#pragma once

#include "ui/debugger/DBGpViews.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QTreeWidgetItem;

namespace quillet {

class TDBGpServer;
class TDebugPanel;
class TContextTreeView;
class TDebugListView;
class TAddWatchForm;
class TAddEvalForm;
class TEvalViewForm;

class TDebugViews : public QObject, public TDBGpViews {
    Q_OBJECT
public:
    // Adds the pages to the panel, in front of its log, and becomes the
    // server's views. dialogParent owns the dialogs.
    TDebugViews(TDBGpServer* server, TDebugPanel* panel, QWidget* dialogParent);
    ~TDebugViews() override;

    TContextTreeView* GlobalTreeView = nullptr;
    TContextTreeView* LocalTreeView = nullptr;
    TDebugListView* WatchesView = nullptr;
    TDebugListView* StackView = nullptr;
    TDebugListView* BreakPointsView = nullptr;
    QMenu* WatchesMenu = nullptr;
    QAction* pmAddWatch = nullptr;
    QAction* pmDeleteWatch = nullptr;
    TAddWatchForm* AddWatchForm = nullptr;
    TAddEvalForm* AddEvalForm = nullptr;
    TEvalViewForm* EvalViewForm = nullptr;

    // The pop-up items and the tool button "Eval".
    void pmAddWatchClick();
    void pmDeleteWatchClick();
    void EvalBtnClick();

    void ContextAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer) override;
    void ClearLocalContext() override;
    void BreakPointListAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer) override;
    void StackAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer) override;
    void PropertyAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer,
                        const TDBGpSent& sent) override;
    void EvalAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer,
                    const TDBGpSent& sent) override;
    void ClearContexts() override;
    void ClearViews() override;
    void ShowWatches(const std::vector<TWatch>& watches, int generation) override;

private:
    TContextTreeView* ViewOf(int context) const;
    TContextTree& TreeOf(int context) const;
    // Sends a tree's fetches to the connection its tree came from.
    void SendFetches(int context, const std::vector<TContextFetch>& fetches);
    void WatchAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer, const TWatchTag& tag);
    QTreeWidgetItem* WatchRow(int watchId) const;
    void ShowEval(const QString& name, const QString& value, const QString& type);

    QPointer<TDBGpServer> FServer; // the window may free it first
    // The connections (IDs) whose answers the trees show.
    int FTreeConnection[2] = {-1, -1};
    int FWatchGeneration = 0;
};

} // namespace quillet
