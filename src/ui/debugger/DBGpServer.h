// The debugger client: it listens on the loopback address for the PHP debug
// engine, keeps the engine connections, starts a session for a script that
// is open in a tab, moves the editor to where the script stopped, and turns
// the user's debugging actions into commands. Connections are objects:
// documents link to a connection by its ID, and a connection that leaves
// takes its links with it.
#pragma once

#include "core/debugger/DBGpActions.h"
#include "core/debugger/DBGpConfig.h"
#include "ui/debugger/DBGpViews.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QTcpServer;

namespace quillet {

class TDBGpWSocket;

class TDBGpServer : public QObject {
    Q_OBJECT
public:
    TDBGpServer(TDBGpWorkspace* workspace, QObject* parent = nullptr);
    ~TDBGpServer() override;

    // 9000, the port of older engines, and 9003, Xdebug 3's default.
    static std::vector<quint16> DefaultPorts();
    // A comma list of port numbers ("9100, 9101"); false, with the reason,
    // when an entry is no port from 1 to 65535 or the list is empty.
    static bool ParsePorts(const QString& text, std::vector<quint16>& ports, QString* error);

    // The ports Run listens on; the program sets them once at start.
    std::vector<quint16> FPorts = DefaultPorts();
    // Stop at the first line when a session starts.
    bool FDebFirstLine = false;
    // The limits sent at each session start (the options dialog's values).
    std::function<TDBGpLimits()> FLimits = [] { return TDBGpLimits(); };
    // The views of the debug panel; do-nothing views until they are set.
    void SetViews(TDBGpViews* views) { FViews = views ? views : &FNoViews; }
    // Where log lines and the status text go (the debug panel).
    std::function<void(const QString&)> FOnLog;
    std::function<void(const QString&)> FOnStatus;
    // A message for the user (the prompt seam in the program).
    std::function<void(const QString&)> FOnError;

    // Takes over the tool bar's actions: Run, Run to cursor and the steps
    // trigger the actions below; Listen's check mark follows the listening
    // state (its click is the main window's, which also shows the panel).
    void SetButtons(QAction* listenBtn, QAction* runNextBtn, QAction* runToCursorBtn,
                    QAction* traceIntoBtn, QAction* stepOverBtn, QAction* stepOutBtn);

    // Listens on 127.0.0.1 at every port of FPorts. A port that cannot open
    // is logged and skipped; false, with a message for the user, when none
    // opens.
    bool Run();
    bool Listening() const { return !FListeners.empty(); }
    // The Listen button: stops when listening, else starts.
    void ListenBtnClick();
    // Ends all debugging: bands and breakpoints of every document, views,
    // status, every connection, listening.
    void Stop();

    // The active connection: commands of the user's actions go to it.
    TDBGpWSocket* FActivDoc = nullptr;
    const std::vector<TDBGpWSocket*>& Connections() const { return FConnections; }
    TDBGpWSocket* ConnectionByID(int id) const;
    // Queues a command for the active connection; dropped without one.
    void SendCommand(const TDBGpCommand& command);
    void CloseConnection(TDBGpWSocket* conn);
    // Queues the three limits for the active connection.
    void SendMisc();

    // The debugging actions, for the active connection.
    void RunNextBtnClick();
    void TraceIntoBtnClick();
    void StepOverBtnClick();
    void StepOutBtnClick();
    void RunToCursorBtnClick();
    // Requests the views' data from the active connection.
    void UpdateTabs();

    // Watches: kept for the program's run, across sessions.
    std::vector<TWatch> FWatchList;
    void UpdateWatches();
    void AddWatch(const QString& fileName, const QString& watchName);
    void DeleteWatch(int index);
    // Queues the evaluation of an expression; fileName is not used.
    void AddEval(const QString& fileName, const QString& evalName);

    // A strip click changed the circle of the document's line: the active
    // session's engine follows, by the document's file and the line. While
    // the script runs, or the engine's list is about to change, the click
    // waits for the next breakpoint list.
    void BreakPointSet(TPHPEdit* edit, int line);

    TDBGpWorkspace* Workspace() const { return FWorkspace; }
    // A run or step is sent or waits to go: the engine reads nothing else
    // until the script stops.
    static bool ScriptRunning(const TDBGpWSocket* conn);

    // The workspace's calls: a tab was selected; the last tab is closing; a
    // document is closing.
    void DebugChoiceTab(TPHPEdit* edit);
    void ClearViews();
    void DocumentClosing(TPHPEdit* edit);

    void Log(const QString& line);
    // The status panel's text: the active document's session status, or
    // "running" while its run or step is under way.
    QString StatusText() const;

    // From the connections.
    void ConnectionInit(TDBGpWSocket* conn, const TDBGpInit& init);
    void ConnectionAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer, const TDBGpSent* sent);
    void ConnectionFailed(TDBGpWSocket* conn, const TDBGpSent& sent, const QString& reason);
    void ConnectionClosed(TDBGpWSocket* conn);

private:
    void Accept(QTcpServer* listener);
    void DoAction(TDBGpAction action);
    // After an action or a tab change: the watches, the active document's
    // repaint and the status panel.
    void AfterAction();
    void ShowStatus();
    void SetListenState(bool on);
    // The run and step answers: the editor follows the stop.
    void RunAnswer(TDBGpWSocket* conn, const TDBGpResponse& answer);
    void MoveToStop(TDBGpWSocket* conn, const TDBGpResponse& answer);
    void ScriptEnded(TDBGpWSocket* conn, const QString& status);
    // The active document's watches, in list order.
    std::vector<TWatch> ActiveWatches() const;
    // Sends the clicks that wait, once the script stands and the engine's
    // list is current.
    void ResolveBreakPoints(TDBGpWSocket* conn);
    // The document linked as the connection's current one, or nullptr.
    TPHPEdit* DocOf(const TDBGpWSocket* conn) const;
    // The first open document with this file (canonical paths compared).
    TPHPEdit* FindDocument(const QString& path) const;
    void Link(TDBGpWSocket* conn, TPHPEdit* edit);
    // Takes a connection's band and links off every document.
    void Unlink(TDBGpWSocket* conn);
    void RemoveRunToCursorMark(TDBGpWSocket* conn, int docID, int line);
    void ClearRunToCursorMarks(TDBGpWSocket* conn);

    TDBGpWorkspace* FWorkspace;
    TDBGpViews FNoViews;
    TDBGpViews* FViews = &FNoViews;
    std::vector<QTcpServer*> FListeners;
    std::vector<TDBGpWSocket*> FConnections;
    int FNextConnectionID = 1;
    // While the editor follows a stop, the tab selection queues no refresh:
    // the action that ran has queued it already.
    bool FFollowingStop = false;
    int FNextWatchId = 1;
    int FWatchGeneration = 0;
    QAction* FListenBtn = nullptr;
};

} // namespace quillet
