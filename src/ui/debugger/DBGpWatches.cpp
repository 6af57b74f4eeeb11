// Watches and evaluation as the client keeps them: the watch list of the
// program's run and the requests for their values and for evaluations.
#include "ui/debugger/DBGpServer.h"
#include "ui/debugger/DBGpWSocket.h"
#include "ui/editor/PHPEdit.h"

#include <algorithm>

namespace quillet {

std::vector<TWatch> TDBGpServer::ActiveWatches() const {
    std::vector<TWatch> rows;
    const TPHPEdit* doc = FWorkspace->ActiveDocument();
    if (!doc)
        return rows;
    // Paths are compared as exact strings, and the copies keep the order of FWatchList.
    for (const TWatch& w : FWatchList)
        if (w.FileName == doc->GetDocPath())
            rows.push_back(w);
    return rows;
}

void TDBGpServer::UpdateWatches() {
    const std::vector<TWatch> rows = ActiveWatches();
    // The new number goes to the view and into each tag, so the answer to an earlier request still
    // carries an older one. Without an active connection SendCommand drops the requests and only
    // the rows are shown.
    ++FWatchGeneration;
    FViews->ShowWatches(rows, FWatchGeneration);
    for (const TWatch& w : rows) {
        TDBGpCommand c = TDBGpCommand::PropertyGet(w.WatchName);
        c.Tag = QVariant::fromValue(TWatchTag{w.Id, FWatchGeneration, w.WatchName, false});
        SendCommand(c);
    }
}

void TDBGpServer::AddWatch(const QString& fileName, const QString& watchName) {
    const bool known = std::any_of(FWatchList.begin(), FWatchList.end(), [&](const TWatch& w) {
        return w.FileName == fileName && w.WatchName == watchName;
    });
    // A name already watched in the same file uses up no Id, but the rows are still refreshed
    // below.
    if (!known)
        FWatchList.push_back({fileName, watchName, FNextWatchId++});
    if (FActivDoc) {
        UpdateWatches();
    } else {
        ++FWatchGeneration;
        FViews->ShowWatches(ActiveWatches(), FWatchGeneration);
    }
}

// index counts the whole FWatchList, not the active document's rows: with watches of files A, B,
// A, the second row of A is index 2.
void TDBGpServer::DeleteWatch(int index) {
    if (index >= 0 && index < int(FWatchList.size()))
        FWatchList.erase(FWatchList.begin() + index);
}

void TDBGpServer::AddEval(const QString&, const QString& evalName) {
    TDBGpCommand c = TDBGpCommand::Eval(evalName);
    c.Tag = QVariant::fromValue(TEvalTag{evalName});
    SendCommand(c);
}

} // namespace quillet
