// libFuzzer target for the debugger's protocol core: any bytes through the
// parser, and through a session either as a raw stream in chunks or as
// bodies that this target frames (a body that does not start with "<" is
// wrapped in an answer to the command in flight, so the matched paths are
// reached). Checks that a session keeps one command in flight with rising
// ids and sends nothing once its connection is closed.
#include "core/debugger/DBGpActions.h"
#include "core/debugger/DBGpSession.h"

#include <cstdio>
#include <cstdlib>

using namespace quillet;

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

class THost : public TDBGpSessionHost {
public:
    TDBGpSession* Session = nullptr;
    bool Closed = false;
    qint64 LastId = 0;
    int Refreshes = 16;

    void DBGpSend(const QByteArray& bytes) override {
        Check(!Closed, "sent after close");
        Check(bytes.endsWith('\0') && bytes.indexOf('\0') == bytes.size() - 1,
              "one NUL, at the end");
        Check(Session->InFlight() && Session->InFlight()->TransactionId > LastId,
              "rising ids, one in flight");
        LastId = Session->InFlight()->TransactionId;
    }
    void DBGpInit(const TDBGpInit&) override { Session->Start(); }
    void DBGpAnswer(const TDBGpResponse& answer, const TDBGpSent*) override {
        // The views ask for more after each stop, as the debugger does.
        if (answer.StopLine > 0 && Refreshes-- > 0)
            Session->SendCommands(RefreshCommands());
    }
    void DBGpClose(const QString&) override { Closed = true; }
};

QByteArray Frame(const QByteArray& body) {
    return QByteArray::number(body.size()) + '\0' + body + '\0';
}

const QByteArray Init = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<init "
                        "xmlns=\"urn:debugger_protocol_v1\" fileuri=\"file:///tmp/a.php\" "
                        "language=\"PHP\" protocol_version=\"1.0\" appid=\"1\"><engine "
                        "version=\"3.2.0\"><![CDATA[Xdebug]]></engine></init>";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    TDBGpResponse parsed;
    (void)ParseDBGpMessage(rest, parsed);

    THost host;
    TDBGpSession session(&host);
    host.Session = &session;
    session.SendCommands(
        SessionStartCommands(TDBGpLimits(), {{QStringLiteral("/tmp/a b.php"), {3}}}, mode & 4));
    if (mode & 1) {
        const qsizetype chunk = 1 + (mode >> 3);
        for (qsizetype i = 0; i < rest.size(); i += chunk)
            session.Receive(QByteArrayView(rest).sliced(i, std::min(chunk, rest.size() - i)));
    } else {
        if (mode & 2)
            session.Receive(Frame(Init));
        for (const QByteArray& piece : rest.split('\0')) {
            QByteArray body = piece;
            if (!piece.startsWith('<')) {
                const TDBGpSent* sent = session.InFlight();
                body = "<response command=\"" +
                       (sent ? sent->Command.Name().toUtf8() : QByteArray("run")) +
                       "\" transaction_id=\"" + QByteArray::number(sent ? sent->TransactionId : 0) +
                       "\"" + piece + "</response>";
            }
            session.Receive(Frame(body));
        }
    }
    session.Disconnected();
    host.Closed = true;
    Check(session.Ended(), "ended after the connection closed");
    Check(!session.SendCommand(TDBGpCommand::Run()), "nothing queued after close");
    return 0;
}
