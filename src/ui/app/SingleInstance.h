// One running instance per user login. A second start hands its file argument
// to the running instance over a local socket, waits until that instance has
// handled it (file load included) and ends.
//
// Wire format, client to server: a 32-bit little-endian byte count, then the
// path as UTF-16LE with a terminating NUL (so an empty path is 2 bytes). The
// server answers one byte (0x06) once the path has been handled.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace quillet {

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // The server name of this user's instance.
    static QString ServerName();

    // Tries to hand path to a running instance. Returns true when one took it
    // and acknowledged; false when there is none (the caller runs as the
    // first instance).
    static bool HandOver(const QString& serverName, const QString& path);

    explicit TSingleInstance(QObject* parent = nullptr);
    ~TSingleInstance() override;

    // Starts listening; a stale name left by a crashed instance is removed
    // first. Returns false if no server could be set up (the program then
    // runs without one).
    bool Listen(const QString& serverName);

    // Called with each handed-over path; the acknowledgement goes out when it
    // returns.
    std::function<void(const QString&)> OnPath;

private:
    void Accept();
    void ReadFrom(QLocalSocket* socket);

    QLocalServer* FServer = nullptr;
};

} // namespace quillet
