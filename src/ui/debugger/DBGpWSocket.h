// One engine connection: the socket and the session core that talks DBGp
// over it. The socket's bytes go to the session; what the session sends,
// logs and answers goes to the socket and to the server. A connection frees
// itself late (deleteLater) once it has closed, never inside its own event.
#pragma once

#include "core/debugger/DBGpSession.h"

#include <QObject>

#include <utility>
#include <vector>

class QTcpSocket;

namespace quillet {

class TDBGpServer;

class TDBGpWSocket : public QObject, public TDBGpSessionHost {
    Q_OBJECT
public:
    // Takes over an accepted socket. id is unique for the program's run.
    TDBGpWSocket(TDBGpServer* server, QTcpSocket* socket, int id);
    ~TDBGpWSocket() override;

    // The connection's identity: documents link to it by this number, so
    // nothing points at a position in a list that shrinks.
    const int FID;
    TDBGpSession Session{this};
    // The workspace ID of the document that shows the current file, -1 for
    // none. A closed document's slot counts as none.
    int DocID = -1;
    // One-shot breakpoints of "Run to cursor" the engine still holds:
    // (document ID, 1-based line).
    std::vector<std::pair<int, int>> RunToCursorMarks;
    // Strip clicks the engine has not heard of yet: (document ID, line).
    std::vector<std::pair<int, int>> PendingBreakPoints;

    // The session's state under its familiar names.
    const QString& Status() const { return Session.Status(); }
    bool StartSession() const { return Session.StartSession(); }
    const QString& FileUri() const { return Session.FileUri(); }
    const QString& MainUri() const { return Session.MainUri(); }
    const QString& Language() const { return Session.Init().Language; }
    const QString& Appid() const { return Session.Init().Appid; }
    const QString& IdeKey() const { return Session.Init().IdeKey; }
    const QString& EngineVer() const { return Session.Init().EngineVer; }
    int CurLine() const { return Session.CurLine(); }
    const TBreakPointList& BreakPointList() const { return Session.BreakPointList(); }
    bool Ready() const { return Session.Ready(); }
    // "127.0.0.1:54321"
    QString Peer() const;
    bool Closed() const { return FClosed; }

    // Closes the connection; the server hears of it at once.
    void Close();

protected:
    void DBGpSend(const QByteArray& bytes) override;
    void DBGpLog(const QString& line) override;
    void DBGpInit(const TDBGpInit& init) override;
    void DBGpAnswer(const TDBGpResponse& answer, const TDBGpSent* sent) override;
    void DBGpFailed(const TDBGpSent& sent, const QString& reason) override;
    void DBGpClose(const QString& reason) override;

private:
    void ReadyRead();
    void Finish();

    TDBGpServer* FServer;
    QTcpSocket* FSocket;
    bool FClosed = false;
    int FInReceive = 0; // depth of ReadyRead calls on the stack
};

} // namespace quillet
