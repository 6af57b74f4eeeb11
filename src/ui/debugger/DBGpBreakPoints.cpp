// Strip clicks reaching the engine: the document's file and line, once the
// script stands and the engine's breakpoint list is current.
#include "core/debugger/DBGpActions.h"
#include "ui/debugger/DBGpServer.h"
#include "ui/debugger/DBGpWSocket.h"
#include "ui/editor/PHPEdit.h"

#include <algorithm>

namespace quillet {

namespace {
// A breakpoint list is on its way: until it comes, the list held may lack
// a breakpoint just set or still show one just removed.
bool ListPending(const TDBGpWSocket* conn) {
    const TDBGpSent* inFlight = conn->Session.InFlight();
    if (inFlight && inFlight->Command.Name() == u"breakpoint_list")
        return true;
    const auto& queue = conn->Session.CommandQueue();
    return std::any_of(queue.begin(), queue.end(),
                       [](const TDBGpCommand& c) { return c.Name() == u"breakpoint_list"; });
}
} // namespace

void TDBGpServer::BreakPointSet(TPHPEdit* edit, int line) {
    TDBGpWSocket* conn = FActivDoc;
    // Without a session, or for a document with no file, only the circle
    // changes.
    if (!conn || conn->Session.Ended() || !edit || edit->GetDocState() != dsOpen)
        return;
    auto& pending = conn->PendingBreakPoints;
    const std::pair<int, int> click{edit->FID(), line};
    if (std::find(pending.begin(), pending.end(), click) == pending.end())
        pending.push_back(click);
    ResolveBreakPoints(conn);
}

void TDBGpServer::ResolveBreakPoints(TDBGpWSocket* conn) {
    auto& pending = conn->PendingBreakPoints;
    if (conn->Session.Ended())
        pending.clear();
    if (pending.empty() || ScriptRunning(conn) || ListPending(conn))
        return;
    // What counts is the circle as it is now: two clicks on a line while
    // the script ran change nothing.
    std::vector<TDBGpCommand> commands;
    for (const auto& [docID, line] : pending) {
        TPHPEdit* doc = FWorkspace->DebugDocument(docID);
        if (!doc || doc->GetDocState() != dsOpen)
            continue;
        const auto& lines = doc->FDebugBreakPointArray;
        const bool wanted = std::find(lines.begin(), lines.end(), line) != lines.end();
        const auto more =
            BreakPointCommands(conn->BreakPointList(), doc->GetDocPath(), line, wanted);
        commands.insert(commands.end(), more.begin(), more.end());
    }
    pending.clear();
    if (commands.empty())
        return;
    commands.push_back(TDBGpCommand::BreakpointList());
    conn->Session.SendCommands(commands);
}

} // namespace quillet
