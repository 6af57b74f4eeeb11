#include "ui/app/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QVariant>
#include <QtEndian>

#include <unistd.h>

namespace quillet {

namespace {

constexpr char Ack = 0x06;
// A path longer than this is no path; it protects the running instance from
// a peer that announces an absurd size.
constexpr quint32 MaxMessageBytes = 1u << 20;

} // namespace

QString TSingleInstance::ServerName() {
    return QStringLiteral("Quillet_APL-%1").arg(::getuid());
}

bool TSingleInstance::HandOver(const QString& serverName, const QString& path) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(2000))
        return false;

    QByteArray payload(reinterpret_cast<const char*>(path.utf16()), path.size() * 2);
    payload.append(2, '\0');
    QByteArray message(4, '\0');
    qToLittleEndian<quint32>(quint32(payload.size()), message.data());
    message += payload;
    socket.write(message);
    if (!socket.waitForBytesWritten(5000))
        return false;

    // The hand-over is synchronous: wait as long as the running instance
    // needs, an error message box included.
    while (socket.bytesAvailable() < 1) {
        if (socket.state() != QLocalSocket::ConnectedState)
            return false;
        socket.waitForReadyRead(-1);
    }
    char c = 0;
    socket.getChar(&c);
    return c == Ack;
}

TSingleInstance::TSingleInstance(QObject* parent) : QObject(parent) {}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::Listen(const QString& serverName) {
    FServer = new QLocalServer(this);
    // Only this user may hand us paths.
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(serverName)) {
        // Nobody answered HandOver, so a leftover socket file is stale.
        QLocalServer::removeServer(serverName);
        if (!FServer->listen(serverName))
            return false;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TSingleInstance::Accept);
    return true;
}

void TSingleInstance::Accept() {
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        ReadFrom(socket);
    }
}

void TSingleInstance::ReadFrom(QLocalSocket* socket) {
    if (socket->property("handled").toBool() || socket->bytesAvailable() < 4)
        return;
    const QByteArray head = socket->peek(4);
    const quint32 size = qFromLittleEndian<quint32>(head.constData());
    if (size > MaxMessageBytes || size % 2 != 0) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(4 + size))
        return;
    socket->read(4);
    const QByteArray data = socket->read(size);
    socket->setProperty("handled", true);

    // The text runs to the first NUL.
    QString path =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()), data.size() / 2);
    const qsizetype nul = path.indexOf(QChar(0));
    if (nul >= 0)
        path.truncate(nul);

    // Handling may run a nested event loop (an error box); the peer may go
    // away meanwhile and its socket with it.
    QPointer<QLocalSocket> guard(socket);
    if (OnPath)
        OnPath(path);
    if (guard && socket->state() == QLocalSocket::ConnectedState) {
        socket->write(&Ack, 1);
        socket->flush();
        socket->disconnectFromServer();
    }
}

} // namespace quillet
