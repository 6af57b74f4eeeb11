// Listening, the connection list, stopping, and what the workspace tells the
// debugger (tab selection, closing documents).
#include "ui/debugger/DBGpServer.h"

#include "core/debugger/DBGpUri.h"
#include "ui/debugger/DBGpWSocket.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTime>

#include <algorithm>

namespace quillet {

// The threshold is warning, so the info lines that Log writes stay silent unless logging rules
// enable them.
Q_LOGGING_CATEGORY(lcDBGp, "quillet.dbgp", QtWarningMsg)

TDBGpServer::TDBGpServer(TDBGpWorkspace* workspace, QObject* parent)
    : QObject(parent), FWorkspace(workspace) {}

// The connections and listeners are children and go with the server; they
// report nothing on their way out, so no document is touched here.
TDBGpServer::~TDBGpServer() = default;

std::vector<quint16> TDBGpServer::DefaultPorts() {
    return {9000, 9003};
}

// Takes a comma-separated list, with spaces around the numbers allowed: "9000, 9003" gives both
// ports. One bad part refuses the whole text, even the empty part after the comma in "9000,". The
// result is collected in out first, so ports is unchanged on failure. Repeated numbers are kept.
bool TDBGpServer::ParsePorts(const QString& text, std::vector<quint16>& ports, QString* error) {
    std::vector<quint16> out;
    for (const QString& part : text.split(u',')) {
        bool ok = false;
        const int port = part.trimmed().toInt(&ok);
        if (!ok || port < 1 || port > 65535) {
            if (error)
                *error = QStringLiteral("\"%1\" is no port number").arg(part.trimmed());
            return false;
        }
        out.push_back(quint16(port));
    }
    ports = std::move(out);
    return true;
}

void TDBGpServer::SetButtons(QAction* listenBtn, QAction* runNextBtn, QAction* runToCursorBtn,
                             QAction* traceIntoBtn, QAction* stepOverBtn, QAction* stepOutBtn) {
    // Only the listening button is kept, because its checked state is set from here later; the
    // others are just connected.
    FListenBtn = listenBtn;
    connect(runNextBtn, &QAction::triggered, this, &TDBGpServer::RunNextBtnClick);
    connect(runToCursorBtn, &QAction::triggered, this, &TDBGpServer::RunToCursorBtnClick);
    connect(traceIntoBtn, &QAction::triggered, this, &TDBGpServer::TraceIntoBtnClick);
    connect(stepOverBtn, &QAction::triggered, this, &TDBGpServer::StepOverBtnClick);
    connect(stepOutBtn, &QAction::triggered, this, &TDBGpServer::StepOutBtnClick);
}

void TDBGpServer::SetListenState(bool on) {
    if (FListenBtn)
        FListenBtn->setChecked(on);
}

// One open port is enough for success. With 9000 taken and 9003 free, the failure is only logged
// and the result is true; FOnError is called only when no port could be opened, with the first
// reason met.
bool TDBGpServer::Run() {
    if (Listening())
        return true;
    QStringList opened;
    QString firstError;
    for (const quint16 port : FPorts) {
        auto* listener = new QTcpServer(this);
        // The engine runs on this machine: nothing from outside may connect.
        if (!listener->listen(QHostAddress::LocalHost, port)) {
            Log(QStringLiteral("Cannot listen on 127.0.0.1 port %1: %2")
                    .arg(port)
                    .arg(listener->errorString()));
            if (firstError.isEmpty())
                firstError = listener->errorString();
            delete listener;
            continue;
        }
        // Connected only after listening has succeeded, so a listener that failed can be deleted
        // on the spot.
        connect(listener, &QTcpServer::newConnection, this, [this, listener] { Accept(listener); });
        FListeners.push_back(listener);
        opened << QString::number(port);
    }
    if (FListeners.empty()) {
        QStringList ports;
        for (const quint16 port : FPorts)
            ports << QString::number(port);
        if (FOnError)
            FOnError(QStringLiteral("The debugger cannot listen on 127.0.0.1, port %1: %2")
                         .arg(ports.join(QStringLiteral(", ")),
                              firstError.isEmpty() ? QStringLiteral("no port given") : firstError));
        return false;
    }
    Log(QStringLiteral("Listening on 127.0.0.1, port %1").arg(opened.join(QStringLiteral(", "))));
    return true;
}

void TDBGpServer::ListenBtnClick() {
    if (Listening())
        Stop();
    else
        SetListenState(Run());
}

// Ends listening and the sessions, and clears the debug marks of the workspace's documents,
// breakpoints included. FActivDoc is reset before the connections close, so SendCommand has no
// target while they go.
void TDBGpServer::Stop() {
    for (TPHPEdit* e : FWorkspace->DebugDocuments()) {
        e->FDebugCurLine = -1;
        e->ClearBreakPoints();
        e->FRunToCursorLines.clear();
        e->Update();
    }
    SetListenState(false);
    FViews->ClearViews();
    FActivDoc = nullptr;
    // Closing shrinks the list: work on a copy, newest first.
    const std::vector<TDBGpWSocket*> conns(FConnections.rbegin(), FConnections.rend());
    for (TDBGpWSocket* conn : conns) {
        // Commands still waiting are dropped before the connection closes.
        conn->Session.ClearQueue();
        conn->Close();
    }
    if (!FListeners.empty())
        Log(QStringLiteral("Listening ended"));
    for (QTcpServer* l : FListeners) {
        l->close();
        // The deletion waits for the event loop, so a listener is not destroyed while one of its
        // signals is being handled.
        l->deleteLater();
    }
    FListeners.clear();
    ShowStatus();
}

void TDBGpServer::Accept(QTcpServer* listener) {
    // One signal may stand for several waiting connections, so they are taken until none is left.
    while (QTcpSocket* socket = listener->nextPendingConnection()) {
        auto* conn = new TDBGpWSocket(this, socket, FNextConnectionID++);
        FConnections.push_back(conn);
        Log(QStringLiteral("[%1] Connection from %2 on port %3")
                .arg(conn->FID)
                .arg(conn->Peer())
                .arg(listener->serverPort()));
    }
}

// Callers pass a document's connection ID as it stands, -1 when it has no link, and take null as
// "no session".
TDBGpWSocket* TDBGpServer::ConnectionByID(int id) const {
    for (TDBGpWSocket* c : FConnections)
        if (c->FID == id)
            return c;
    return nullptr;
}

void TDBGpServer::SendCommand(const TDBGpCommand& command) {
    // Without an active connection the command is dropped, not kept for later.
    if (FActivDoc)
        FActivDoc->Session.SendCommand(command);
}

void TDBGpServer::CloseConnection(TDBGpWSocket* conn) {
    // The pointer is looked up before it is used, so a connection already out of the list is left
    // alone.
    if (conn && std::find(FConnections.begin(), FConnections.end(), conn) != FConnections.end())
        conn->Close();
}

// A second report for the same connection finds nothing and stops. The entry leaves the list
// before the documents are unlinked, so ConnectionByID no longer finds it when the status is
// worked out.
void TDBGpServer::ConnectionClosed(TDBGpWSocket* conn) {
    const auto it = std::find(FConnections.begin(), FConnections.end(), conn);
    if (it == FConnections.end())
        return;
    FConnections.erase(it);
    Unlink(conn);
    if (FActivDoc == conn)
        FActivDoc = nullptr;
    Log(QStringLiteral("[%1] Connection closed").arg(conn->FID));
    ShowStatus();
}

// A link counts only when both sides agree. If connections 5 and 7 both name document 4 but the
// document holds 7, connection 5 gets null.
TPHPEdit* TDBGpServer::DocOf(const TDBGpWSocket* conn) const {
    TPHPEdit* e = FWorkspace->DebugDocument(conn->DocID);
    return e && e->FDebugConnectionID == conn->FID ? e : nullptr;
}

TPHPEdit* TDBGpServer::FindDocument(const QString& path) const {
    for (TPHPEdit* e : FWorkspace->DebugDocuments())
        if (e->GetDocState() == dsOpen && SameFile(e->GetDocPath(), path))
            return e;
    return nullptr;
}

// Overwrites the document's earlier link without telling the earlier connection, whose DocID goes
// stale; DocOf catches that by comparing both sides.
void TDBGpServer::Link(TDBGpWSocket* conn, TPHPEdit* edit) {
    conn->DocID = edit->FID();
    edit->FDebugConnectionID = conn->FID;
}

void TDBGpServer::Unlink(TDBGpWSocket* conn) {
    ClearRunToCursorMarks(conn);
    // Several documents can carry one connection's ID, included files among them, while DocID
    // names just one, so the whole list is searched. Breakpoints are not touched: they outlast the
    // session and are cleared by Stop.
    for (TPHPEdit* e : FWorkspace->DebugDocuments()) {
        if (e->FDebugConnectionID != conn->FID)
            continue;
        e->FDebugConnectionID = -1;
        e->FIsMainDebugStack = false;
        e->FDebugCurLine = -1;
        e->FDebugStatus.clear();
        e->Update();
    }
    conn->DocID = -1;
}

// Choosing a linked document's tab makes its connection the one that SendCommand and BreakPointSet
// use. A tab without a connection empties the contexts but leaves FActivDoc as it was. While
// FFollowingStop is set, UpdateTabs is left out.
void TDBGpServer::DebugChoiceTab(TPHPEdit* edit) {
    TDBGpWSocket* conn = edit ? ConnectionByID(edit->FDebugConnectionID) : nullptr;
    if (!conn) {
        FViews->ClearContexts();
    } else {
        FActivDoc = conn;
        if (!FFollowingStop)
            UpdateTabs();
    }
    UpdateWatches();
    ShowStatus();
}

void TDBGpServer::ClearViews() {
    FViews->ClearViews();
    if (FOnStatus)
        FOnStatus(QString());
}

void TDBGpServer::DocumentClosing(TPHPEdit* edit) {
    // The main script's tab takes its session with it; an included file's
    // tab leaves the session running, its link ends with the document.
    if (edit->FDebugConnectionID == -1 || !edit->FIsMainDebugStack)
        return;
    if (TDBGpWSocket* conn = ConnectionByID(edit->FDebugConnectionID)) {
        Log(QStringLiteral("[%1] The script's tab was closed").arg(conn->FID));
        CloseConnection(conn);
    }
}

// FOnLog gets the line with the time in front, whether or not the logging category lets it
// through.
void TDBGpServer::Log(const QString& line) {
    qCInfo(lcDBGp).noquote() << line;
    if (FOnLog)
        FOnLog(QTime::currentTime().toString(QStringLiteral("HH:mm:ss ")) + line);
}

// Speaks for the document in front, not for FActivDoc, so the text is empty on a tab without a
// session even while another session runs.
QString TDBGpServer::StatusText() const {
    TPHPEdit* edit = FWorkspace->ActiveDocument();
    const TDBGpWSocket* conn = edit ? ConnectionByID(edit->FDebugConnectionID) : nullptr;
    if (!conn)
        return QString();
    return ScriptRunning(conn) ? QStringLiteral("running") : edit->FDebugStatus;
}

bool TDBGpServer::ScriptRunning(const TDBGpWSocket* conn) {
    // A run or step sent or waiting to go: the script is as good as running.
    const auto& queue = conn->Session.CommandQueue();
    // An ended session never counts as running, whatever its queue still holds. Otherwise a step
    // waiting behind another command is enough, which makes ResolveBreakPoints hold its clicks
    // back until the step is through.
    return !conn->Session.Ended() &&
           (conn->Session.Running() ||
            std::any_of(queue.begin(), queue.end(), [](const auto& c) { return c.IsRunOrStep(); }));
}

void TDBGpServer::ShowStatus() {
    if (FOnStatus)
        FOnStatus(StatusText());
}

void TDBGpServer::ConnectionFailed(TDBGpWSocket*, const TDBGpSent&, const QString&) {
    // The session has logged what matters (a lost answer, a broken stream);
    // commands dropped after the script's end are expected. The status may
    // have changed: a run that will get no answer is no longer running.
    ShowStatus();
}

} // namespace quillet
