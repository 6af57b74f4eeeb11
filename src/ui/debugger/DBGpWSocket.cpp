#include "ui/debugger/DBGpWSocket.h"

#include "ui/debugger/DBGpServer.h"

#include <QTcpSocket>

namespace quillet {

TDBGpWSocket::TDBGpWSocket(TDBGpServer* server, QTcpSocket* socket, int id)
    : QObject(server), FID(id), FServer(server), FSocket(socket) {
    FSocket->setParent(this);
    connect(FSocket, &QTcpSocket::readyRead, this, &TDBGpWSocket::ReadyRead);
    connect(FSocket, &QTcpSocket::disconnected, this, &TDBGpWSocket::Finish);
}

TDBGpWSocket::~TDBGpWSocket() {
    // The socket goes with us; it must not report its closing to a half
    // destroyed connection.
    FSocket->disconnect(this);
}

QString TDBGpWSocket::Peer() const {
    return FSocket->peerAddress().toString() + u':' + QString::number(FSocket->peerPort());
}

void TDBGpWSocket::ReadyRead() {
    // A socket may hold more than one message, or part of one: the session
    // frames them by their length.
    const QByteArray bytes = FSocket->readAll();
    if (bytes.isEmpty() || FClosed)
        return;
    // Handling a message may let events run (a file opened for a stop is
    // scanned with yields), and the connection may close meanwhile; it is
    // freed only once the session is off the stack.
    ++FInReceive;
    Session.Receive(bytes);
    if (--FInReceive == 0 && FClosed)
        deleteLater();
}

void TDBGpWSocket::Close() {
    if (FClosed)
        return;
    Finish();
    FSocket->disconnectFromHost();
}

void TDBGpWSocket::Finish() {
    if (FClosed)
        return;
    FClosed = true;
    Session.Disconnected();
    FServer->ConnectionClosed(this);
    if (FInReceive == 0)
        deleteLater();
}

void TDBGpWSocket::DBGpSend(const QByteArray& bytes) {
    FSocket->write(bytes);
}

void TDBGpWSocket::DBGpLog(const QString& line) {
    FServer->Log(QStringLiteral("[%1] %2").arg(FID).arg(line));
}

void TDBGpWSocket::DBGpInit(const TDBGpInit& init) {
    FServer->ConnectionInit(this, init);
}

void TDBGpWSocket::DBGpAnswer(const TDBGpResponse& answer, const TDBGpSent* sent) {
    FServer->ConnectionAnswer(this, answer, sent);
}

void TDBGpWSocket::DBGpFailed(const TDBGpSent& sent, const QString& reason) {
    FServer->ConnectionFailed(this, sent, reason);
}

void TDBGpWSocket::DBGpClose(const QString& reason) {
    FServer->Log(QStringLiteral("[%1] Closing the connection: %2").arg(FID).arg(reason));
    Close();
}

} // namespace quillet
