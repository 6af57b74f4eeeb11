// One engine connection's dialogue, without the socket: the bytes that come
// in go to Receive, the bytes to send come out through the host. Commands
// wait in a queue and go one at a time, each once the previous one has its
// answer (a running script reads nothing, so there is no timed send). Every
// command gets the next transaction id and answers are matched by it.
#pragma once

#include "core/debugger/DBGpCommand.h"
#include "core/debugger/DBGpFramer.h"
#include "core/debugger/DBGpResponse.h"

#include <deque>
#include <optional>

namespace quillet {

// A command as it went out; TransactionId is 0 for one never sent.
struct TDBGpSent {
    TDBGpCommand Command;
    qint64 TransactionId = 0;
};

// What a session asks of its connection and tells the debugger. Every hook
// has a do-nothing default. A hook may queue commands but must not destroy
// the session: the connection is freed later (deleteLater, a posted event).
class TDBGpSessionHost {
public:
    virtual ~TDBGpSessionHost() = default;
    // Bytes for the engine.
    virtual void DBGpSend(const QByteArray& /*bytes*/) {}
    // A line for the debugger's log: protocol faults, error answers.
    virtual void DBGpLog(const QString& /*line*/) {}
    // The engine's first message. Accept with Start(); refuse by closing.
    virtual void DBGpInit(const TDBGpInit& /*init*/) {}
    // An answer, stream or notification. sent is the command it answers,
    // null when it matches none (its status has still been applied).
    virtual void DBGpAnswer(const TDBGpResponse& /*answer*/, const TDBGpSent* /*sent*/) {}
    // A command that will get no answer: its answer was too large or not
    // readable, the session ended before it went, or the connection closed.
    virtual void DBGpFailed(const TDBGpSent& /*sent*/, const QString& /*reason*/) {}
    // The stream is broken beyond repair: close the connection.
    virtual void DBGpClose(const QString& /*reason*/) {}
};

class TDBGpSession {
public:
    explicit TDBGpSession(TDBGpSessionHost* host = nullptr);
    void SetHost(TDBGpSessionHost* host) { FHost = host ? host : &FNoHost; }

    // Bytes from the engine, in chunks of any size.
    void Receive(QByteArrayView bytes);
    // The engine closed the connection (or the debugger did).
    void Disconnected();

    // Accepts the session: from now on the queue is served.
    void Start();
    // Queues a command. Returns false, dropping it, once the session has
    // ended (after "stopping" only the automatic stop goes out).
    bool SendCommand(const TDBGpCommand& command);
    void SendCommands(const std::vector<TDBGpCommand>& commands);
    // Drops the commands that have not gone out.
    void ClearQueue();

    // From the engine's first message.
    const TDBGpInit& Init() const { return FInit; }
    bool InitReceived() const { return FInitReceived; }
    const QString& MainUri() const { return FInit.FileUri; }
    // The first message's file, replaced by the file of each stop.
    const QString& FileUri() const { return FFileUri; }
    // Line of the last stop, 0 before the first.
    int CurLine() const { return FCurLine; }
    // The last status the engine reported ("starting", "break", "stopping"...).
    const QString& Status() const { return FStatus; }
    // The engine's breakpoints from the last breakpoint list.
    const TBreakPointList& BreakPointList() const { return FBreakPointList; }

    bool StartSession() const { return FStartSession; }
    // No command waits for its answer.
    bool Ready() const { return !FInFlight.has_value(); }
    // A run or step is under way: the script runs until its answer.
    bool Running() const { return FInFlight && FInFlight->Command.IsRunOrStep(); }
    // The script has ended ("stopping" or "stopped") or the connection broke.
    bool Ended() const { return FEnding || FClosed; }
    const TDBGpSent* InFlight() const { return FInFlight ? &*FInFlight : nullptr; }
    const std::deque<TDBGpCommand>& CommandQueue() const { return FCommandQueue; }

private:
    void HandleFrame(const TDBGpFrame& frame);
    void HandleResponse(const TDBGpResponse& answer);
    bool Answers(const TDBGpResponse& answer) const;
    void ApplyStatus(const TDBGpResponse& answer);
    void FailInFlight(const QString& reason);
    void DropQueue(const QString& reason);
    void Pump();
    void Log(const QString& line) { FHost->DBGpLog(line); }

    TDBGpSessionHost FNoHost;
    TDBGpSessionHost* FHost;
    TDBGpFramer FFramer;

    TDBGpInit FInit;
    bool FInitReceived = false;
    QString FFileUri;
    int FCurLine = 0;
    QString FStatus;
    TBreakPointList FBreakPointList;

    std::deque<TDBGpCommand> FCommandQueue;
    std::optional<TDBGpSent> FInFlight;
    qint64 FLastId = 0;
    bool FStartSession = false;
    bool FEnding = false;      // "stopping" or "stopped" seen
    bool FStopPending = false; // a stop is queued or waits for its answer
    bool FClosed = false;      // no more bytes either way
};

} // namespace quillet
