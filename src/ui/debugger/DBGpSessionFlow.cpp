// The DBGp dialogue as the user sees it: a session starts for a script that
// is open in a tab, answers go to the editor and the views, the editor
// follows each stop, and the debugging actions queue their commands.
#include "core/debugger/DBGpUri.h"
#include "ui/debugger/DBGpServer.h"
#include "ui/debugger/DBGpWSocket.h"
#include "ui/editor/PHPEdit.h"

#include <QFileInfo>

#include <algorithm>

namespace quillet {

namespace {
bool IsEndStatus(const QString& status) {
    return status == u"stopping" || status == u"stopped";
}

bool Contains(const std::vector<int>& lines, int line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}
} // namespace

void TDBGpServer::ConnectionInit(TDBGpWSocket* conn, const TDBGpInit& init) {
    Log(QStringLiteral("[%1] Engine %2 %3, appid %4, idekey \"%5\", file %6")
            .arg(conn->FID)
            .arg(init.EngineName, init.EngineVer, init.Appid, init.IdeKey, init.FileUri));

    // A new run of a script ends the older session of the same script.
    const QString path = UriToFile(init.FileUri);
    for (auto it = FConnections.rbegin(); it != FConnections.rend(); ++it) {
        TDBGpWSocket* old = *it;
        if (old == conn || !old->Session.InitReceived())
            continue;
        if (old->MainUri() == init.FileUri || SameFile(UriToFile(old->MainUri()), path)) {
            Log(QStringLiteral("[%1] Replaced by a new session of the same script").arg(old->FID));
            CloseConnection(old);
            break;
        }
    }

    // Only scripts open in a tab are debugged. A refused connection is
    // closed: the engine would hold the script until it is.
    TPHPEdit* doc = path.isEmpty() ? nullptr : FindDocument(path);
    QString refusal;
    if (path.isEmpty())
        refusal = QStringLiteral("the script %1 is no local file").arg(init.FileUri);
    else if (!doc)
        refusal = QStringLiteral("%1 is not open in a tab").arg(path);
    else if (init.Language != u"PHP")
        refusal = QStringLiteral("the language is \"%1\", not PHP").arg(init.Language);
    if (!refusal.isEmpty()) {
        Log(QStringLiteral("[%1] Session refused: %2").arg(conn->FID).arg(refusal));
        CloseConnection(conn);
        return;
    }

    Link(conn, doc);
    doc->FIsMainDebugStack = true;
    doc->FDebugCurLine = -1;
    FActivDoc = conn;
    std::vector<TDocBreakPoints> breakPoints;
    for (TPHPEdit* e : FWorkspace->DebugDocuments())
        if (e->GetDocState() == dsOpen && !e->FDebugBreakPointArray.empty())
            breakPoints.push_back({e->GetDocPath(), e->FDebugBreakPointArray});
    conn->Session.SendCommands(SessionStartCommands(FLimits(), breakPoints, FDebFirstLine));
    conn->Session.Start();
    Log(QStringLiteral("[%1] Session started for %2 (%3)")
            .arg(conn->FID)
            .arg(doc->GetDocPath(), FDebFirstLine ? QStringLiteral("break at the first line")
                                                  : QStringLiteral("run")));
    // The tab selection queues the views' requests behind the first step.
    FWorkspace->SelectDocument(doc);
}

void TDBGpServer::ConnectionAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer,
                                   const TDBGpSent* sent) {
    if (answer.Kind != mkResponse)
        return; // stream and notify messages: nothing is shown for them
    const QString command =
        !answer.Command.isEmpty() ? answer.Command : (sent ? sent->Command.Name() : QString());

    if (command == u"context_get" && answer.Error && answer.Error->Code == 301)
        FViews->ClearLocalContext();

    if (command == u"status") {
        if (TPHPEdit* doc = DocOf(conn); doc && !answer.Status.isEmpty())
            doc->FDebugStatus = answer.Status;
    } else if (command == u"run" || command == u"step_into" || command == u"step_over" ||
               command == u"step_out") {
        RunAnswer(conn, answer);
    } else if (command == u"context_get") {
        if (answer.Context == u"0" || answer.Context == u"1")
            FViews->ContextAnswer(conn, answer);
    } else if (command == u"breakpoint_list") {
        FViews->BreakPointListAnswer(conn, answer);
        // The list is current now: clicks that waited for it can go.
        ResolveBreakPoints(conn);
    } else if (command == u"stack_get") {
        FViews->StackAnswer(conn, answer);
    } else if (command == u"property_get") {
        if (sent)
            FViews->PropertyAnswer(conn, answer, *sent);
    } else if (command == u"eval") {
        if (sent)
            FViews->EvalAnswer(conn, answer, *sent);
    } else if (IsEndStatus(answer.Status)) {
        ScriptEnded(conn, answer.Status); // the answer to stop
    }
    ShowStatus();
}

void TDBGpServer::RunAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer) {
    if (IsEndStatus(answer.Status)) {
        ScriptEnded(conn, answer.Status);
        return;
    }
    if (answer.Error || answer.StopLine <= 0)
        return; // logged by the session; the script stays where it was
    MoveToStop(conn, answer);
}

void TDBGpServer::MoveToStop(TDBGpWSocket* conn, const TDBGpResponse& answer) {
    // The band leaves the line the script stood on, wherever that was.
    for (TPHPEdit* e : FWorkspace->DebugDocuments()) {
        if (e->FDebugConnectionID == conn->FID && e->FDebugCurLine != -1) {
            e->FDebugCurLine = -1;
            e->Update();
        }
    }
    const int line = answer.StopLine;
    const QString path = UriToFile(answer.StopFile);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        Log(QStringLiteral("[%1] Stopped at line %2 of %3, which is no local file")
                .arg(conn->FID)
                .arg(line)
                .arg(answer.StopFile));
        return;
    }

    TPHPEdit* doc = FindDocument(path);
    FFollowingStop = true;
    if (!doc) {
        QString error;
        doc = FWorkspace->OpenDocument(path, error);
        if (doc)
            Log(QStringLiteral("[%1] Opened %2, where the script stopped")
                    .arg(conn->FID)
                    .arg(path));
        else
            Log(QStringLiteral("[%1] Cannot show the stop in %2: %3")
                    .arg(conn->FID)
                    .arg(path, error));
    } else if (doc != FWorkspace->ActiveDocument()) {
        FWorkspace->SelectDocument(doc);
    }
    FFollowingStop = false;
    // Opening and selecting let events run: the engine may have gone.
    if (!doc || conn->Closed())
        return;

    Link(conn, doc);
    FActivDoc = conn;
    doc->FDebugCurLine = line;
    doc->FDebugStatus = answer.Status;
    doc->SetCursor(1, line - 1);
    doc->ValignWindowIfCursorHide();
    RemoveRunToCursorMark(conn, doc->FID(), line);
    doc->Update();
}

void TDBGpServer::ScriptEnded(TDBGpWSocket* conn, const QString& status) {
    for (TPHPEdit* e : FWorkspace->DebugDocuments()) {
        if (e->FDebugConnectionID != conn->FID)
            continue;
        e->FDebugCurLine = -1;
        e->FDebugStatus = status;
        e->Update();
    }
    // The one-shot breakpoints end with the session.
    ClearRunToCursorMarks(conn);
}

void TDBGpServer::ClearRunToCursorMarks(TDBGpWSocket* conn) {
    while (!conn->RunToCursorMarks.empty()) {
        const auto [docID, line] = conn->RunToCursorMarks.back();
        RemoveRunToCursorMark(conn, docID, line);
    }
}

void TDBGpServer::RemoveRunToCursorMark(TDBGpWSocket* conn, int docID, int line) {
    auto& marks = conn->RunToCursorMarks;
    const auto mark = std::find(marks.begin(), marks.end(), std::pair{docID, line});
    if (mark == marks.end())
        return;
    marks.erase(mark);
    if (TPHPEdit* e = FWorkspace->DebugDocument(docID)) {
        auto& lines = e->FRunToCursorLines;
        const auto at = std::find(lines.begin(), lines.end(), line);
        if (at != lines.end())
            lines.erase(at);
        e->Update();
    }
}

void TDBGpServer::DoAction(TDBGpAction action) {
    if (!FActivDoc)
        return;
    FActivDoc->Session.SendCommands(ActionCommands(action));
    AfterAction();
}

void TDBGpServer::AfterAction() {
    UpdateWatches();
    if (TPHPEdit* e = FWorkspace->ActiveDocument())
        e->Update();
    ShowStatus();
}

void TDBGpServer::RunNextBtnClick() {
    DoAction(daRun);
}

void TDBGpServer::TraceIntoBtnClick() {
    DoAction(daStepInto);
}

void TDBGpServer::StepOverBtnClick() {
    DoAction(daStepOver);
}

void TDBGpServer::StepOutBtnClick() {
    DoAction(daStepOut);
}

void TDBGpServer::RunToCursorBtnClick() {
    if (!FActivDoc)
        return;
    // The target is the caret line of the document in front, whichever file
    // the script stands in. A line with a breakpoint of its own, or one the
    // script has reached or passed in this file, needs none.
    TPHPEdit* doc = FWorkspace->ActiveDocument();
    if (doc && doc->GetDocState() == dsOpen && !FActivDoc->Session.Ended()) {
        const int N = doc->Model().CaretPos().Y + 1;
        const auto& marks = FActivDoc->RunToCursorMarks;
        const bool armed =
            Contains(doc->FDebugBreakPointArray, N) ||
            std::find(marks.begin(), marks.end(), std::pair{doc->FID(), N}) != marks.end();
        if (!armed && doc->FDebugCurLine < N) {
            FActivDoc->Session.SendCommand(TDBGpCommand::BreakpointSet(doc->GetDocPath(), N, true));
            FActivDoc->RunToCursorMarks.emplace_back(doc->FID(), N);
            doc->FRunToCursorLines.push_back(N);
        }
    }
    DoAction(daRun);
}

void TDBGpServer::UpdateTabs() {
    if (FActivDoc)
        FActivDoc->Session.SendCommands(RefreshCommands());
}

void TDBGpServer::SendMisc() {
    if (FActivDoc)
        FActivDoc->Session.SendCommands(MiscCommands(FLimits()));
}

} // namespace quillet
