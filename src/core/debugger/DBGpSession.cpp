#include "core/debugger/DBGpSession.h"

namespace quillet {

namespace {
bool IsEndStatus(const QString& status) {
    return status == u"stopping" || status == u"stopped";
}

QString Describe(const TDBGpSent& sent) {
    return QStringLiteral("\"%1\" (transaction %2)")
        .arg(sent.Command.Name())
        .arg(sent.TransactionId);
}
} // namespace

TDBGpSession::TDBGpSession(TDBGpSessionHost* host) : FHost(host ? host : &FNoHost) {}

void TDBGpSession::Receive(QByteArrayView bytes) {
    if (FClosed)
        return;
    const bool intact = FFramer.Feed(bytes);
    // Messages that were whole before a fault still count.
    TDBGpFrame frame;
    while (!FClosed && FFramer.Next(frame))
        HandleFrame(frame);
    if (!intact && !FClosed) {
        const QString reason = QStringLiteral("Protocol error: %1").arg(FFramer.Error());
        Log(reason);
        FClosed = true;
        FailInFlight(QStringLiteral("connection closed"));
        DropQueue(QStringLiteral("connection closed"));
        FHost->DBGpClose(reason);
    }
}

void TDBGpSession::Disconnected() {
    if (FClosed)
        return;
    FClosed = true;
    if (!FFramer.Finish())
        Log(QStringLiteral("Protocol error: %1").arg(FFramer.Error()));
    // The engine may close without answering the final stop.
    const bool quiet = FInFlight && FInFlight->Command.Name() == u"stop";
    if (FInFlight && !quiet)
        Log(QStringLiteral("Connection closed before the answer to %1").arg(Describe(*FInFlight)));
    FailInFlight(QStringLiteral("connection closed"));
    DropQueue(QStringLiteral("connection closed"));
}

void TDBGpSession::Start() {
    FStartSession = true;
    Pump();
}

bool TDBGpSession::SendCommand(const TDBGpCommand& command) {
    if (Ended())
        return false;
    FCommandQueue.push_back(command);
    Pump();
    return true;
}

void TDBGpSession::SendCommands(const std::vector<TDBGpCommand>& commands) {
    for (const TDBGpCommand& c : commands)
        SendCommand(c);
}

void TDBGpSession::ClearQueue() {
    FCommandQueue.clear();
}

void TDBGpSession::HandleFrame(const TDBGpFrame& frame) {
    if (frame.Skipped) {
        Log(QStringLiteral("Message of %1 bytes skipped: larger than %2 bytes")
                .arg(frame.Length)
                .arg(TDBGpFramer::MaxBody));
        FailInFlight(QStringLiteral("answer too large"));
        Pump();
        return;
    }
    TDBGpResponse answer;
    QString error;
    if (!ParseDBGpMessage(frame.Body, answer, &error)) {
        Log(QStringLiteral("Unreadable message ignored: %1").arg(error));
        // One command is in flight and the engine answers in order: this was
        // its answer, and waiting for another would stall the session.
        if (FStartSession) {
            FailInFlight(QStringLiteral("answer not readable"));
            Pump();
        }
        return;
    }
    switch (answer.Kind) {
    case mkInit:
        if (FInitReceived) {
            Log(QStringLiteral("Second first message ignored"));
            return;
        }
        FInitReceived = true;
        FInit = answer.Init;
        FFileUri = FInit.FileUri;
        FHost->DBGpInit(FInit);
        return;
    case mkResponse:
        HandleResponse(answer);
        return;
    case mkStream:
    case mkNotify:
        FHost->DBGpAnswer(answer, nullptr);
        return;
    case mkOther:
        Log(QStringLiteral("Message <%1> ignored").arg(answer.Root));
        return;
    }
}

// The engine answers in order and one command is in flight, so an answer
// belongs to it when the ids agree. Answers to a command it could not read
// (error 3) come without id but name the command.
bool TDBGpSession::Answers(const TDBGpResponse& answer) const {
    if (!FInFlight)
        return false;
    if (answer.TransactionId)
        return *answer.TransactionId == FInFlight->TransactionId;
    return !answer.Command.isEmpty() && answer.Command == FInFlight->Command.Name();
}

void TDBGpSession::HandleResponse(const TDBGpResponse& answer) {
    if (!FInitReceived) {
        Log(QStringLiteral("Answer before the first message ignored"));
        return;
    }
    std::optional<TDBGpSent> sent;
    if (Answers(answer)) {
        sent = std::move(FInFlight);
        FInFlight.reset();
    } else {
        // After an unknown command the engine runs on and reports under an
        // old id; what it reports still holds.
        Log(QStringLiteral("Answer with unknown transaction id %1 to \"%2\", status \"%3\"")
                .arg(answer.TransactionId ? QString::number(*answer.TransactionId)
                                          : QStringLiteral("(none)"),
                     answer.Command, answer.Status));
    }
    if (answer.Error) {
        Log(QStringLiteral("Error %1 for \"%2\": %3")
                .arg(answer.Error->Code)
                .arg(answer.Command, answer.Error->Message));
    }
    if (sent && sent->Command.Name() == u"stop")
        FStopPending = false;
    ApplyStatus(answer);
    if (sent && !answer.Error && sent->Command.Name() == u"breakpoint_list")
        FBreakPointList = answer.BreakPoints;
    FHost->DBGpAnswer(answer, sent ? &*sent : nullptr);
    Pump();
}

void TDBGpSession::ApplyStatus(const TDBGpResponse& answer) {
    if (!answer.Status.isEmpty())
        FStatus = answer.Status;
    if (answer.StopLine > 0 && !IsEndStatus(answer.Status)) {
        FFileUri = answer.StopFile;
        FCurLine = answer.StopLine;
    }
    if (!IsEndStatus(answer.Status))
        return;
    // The script has ended: what waits would only meet "not available".
    if (!FEnding) {
        FEnding = true;
        DropQueue(QStringLiteral("the script has ended"));
    }
    // PHP does not exit until it is told to stop, and after a stop in the
    // middle of the script it reports "stopping" once more on its way out.
    if (answer.Status == u"stopping" && !FStopPending) {
        FStopPending = true;
        FCommandQueue.push_back(TDBGpCommand::Stop());
    }
}

void TDBGpSession::FailInFlight(const QString& reason) {
    if (!FInFlight)
        return;
    const TDBGpSent sent = std::move(*FInFlight);
    FInFlight.reset();
    FHost->DBGpFailed(sent, reason);
}

void TDBGpSession::DropQueue(const QString& reason) {
    std::deque<TDBGpCommand> dropped;
    dropped.swap(FCommandQueue);
    for (TDBGpCommand& c : dropped)
        FHost->DBGpFailed(TDBGpSent{std::move(c), 0}, reason);
}

void TDBGpSession::Pump() {
    while (FStartSession && !FClosed && !FInFlight && !FCommandQueue.empty()) {
        TDBGpSent sent{std::move(FCommandQueue.front()), ++FLastId};
        FCommandQueue.pop_front();
        const QByteArray bytes = sent.Command.Encode(sent.TransactionId);
        if (bytes.isEmpty()) {
            Log(QStringLiteral("Command %1 not sent: it holds a NUL character")
                    .arg(Describe(sent)));
            FHost->DBGpFailed(sent, QStringLiteral("command holds a NUL character"));
            continue;
        }
        FInFlight = std::move(sent);
        FHost->DBGpSend(bytes);
    }
}

} // namespace quillet
