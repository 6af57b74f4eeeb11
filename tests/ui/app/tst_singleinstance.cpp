/*
 * Exercises the hand-over of a file path between two instances of the program over a local socket,
 * with both ends living in one process. The receiving object listens on a fresh name and gets its
 * OnPath handler, and then a static call plays the second instance. That call blocks while the
 * receiver needs this thread's event loop, so the successful hand-overs go through a helper that
 * runs the two side by side. Two tests also use sockets directly, to leave a dead socket file and
 * to send a malformed message.
 */
#include "ui/app/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quillet;

class TstSingleInstance : public QObject {
    Q_OBJECT

    static QString UniqueName() {
        return QStringLiteral("quillet-test-%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate());
    }

    // Hands path over from another thread while this one runs the server's
    // event loop, as a second process would.
    static bool HandOverAsync(const QString& name, const QString& path) {
        auto done =
            std::async(std::launch::async, [&] { return TSingleInstance::HandOver(name, path); });
        // A plain wait would stall: the server can take the message and answer it only while this
        // thread processes events.
        while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return done.get();
    }

private slots:
    void noRunningInstance() {
        QVERIFY(!TSingleInstance::HandOver(UniqueName(), QStringLiteral("a.php")));
    }

    void handsThePathOverExactly_data() {
        QTest::addColumn<QString>("path");
        // An empty path still has to arrive as one call, giving a list with one empty string and
        // not an empty list.
        QTest::newRow("empty") << QString();
        QTest::newRow("relative, not made absolute") << QStringLiteral("sub/../a b.php");
        QTest::newRow("non-ASCII") << QString::fromUtf8("/tmp/\xc3\xa9t\xc3\xa9 \xe2\x82\xac.php");
    }
    void handsThePathOverExactly() {
        QFETCH(QString, path);
        const QString name = UniqueName();
        TSingleInstance server;
        QVERIFY(server.Listen(name));
        QStringList received;
        server.OnPath = [&](const QString& p) { received << p; };
        QVERIFY(HandOverAsync(name, path));
        QCOMPARE(received, QStringList{path});
    }

    void acknowledgesOnlyAfterHandling() {
        const QString name = UniqueName();
        TSingleInstance server;
        QVERIFY(server.Listen(name));
        bool handled = false;
        server.OnPath = [&](const QString&) {
            // A message box would run a nested loop here.
            QTest::qWait(200);
            handled = true;
        };
        // HandOver returns only once the answer came, and that is after handling.
        QVERIFY(HandOverAsync(name, QStringLiteral("x")));
        QVERIFY(handled);
    }

    void staleSocketDoesNotBlockAFirstInstance() {
        const QString name = UniqueName();
        // A crashed instance leaves its socket file behind with nobody on it.
        const QByteArray file = QDir(QDir::tempPath()).filePath(name).toLocal8Bit();
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        qstrncpy(addr.sun_path, file.constData(), sizeof addr.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd);
        // Closing the descriptor does not unlink the file that bind made, so the name is still
        // occupied here.
        QVERIFY(QFile::exists(QString::fromLocal8Bit(file)));

        // The file exists but nobody accepts on it, so this must fail just like a name that was
        // never used.
        QVERIFY(!TSingleInstance::HandOver(name, QStringLiteral("a")));
        TSingleInstance server;
        QVERIFY(server.Listen(name));
        QString received;
        server.OnPath = [&](const QString& p) { received = p; };
        QVERIFY(HandOverAsync(name, QStringLiteral("b.php")));
        QCOMPARE(received, QStringLiteral("b.php"));
    }

    void absurdSizeIsRefused() {
        const QString name = UniqueName();
        TSingleInstance server;
        QVERIFY(server.Listen(name));
        bool called = false;
        server.OnPath = [&](const QString&) { called = true; };
        QLocalSocket s;
        s.connectToServer(name);
        QVERIFY(s.waitForConnected(1000));
        // Read as a little-endian 32-bit number these bytes are 0x7FFFFFFF, or 2147483647, and no
        // text follows them.
        s.write(QByteArray("\xff\xff\xff\x7f", 4));
        s.flush();
        // Waiting this way also turns the event loop, which the server needs to read the bytes and
        // drop the connection.
        QTRY_COMPARE(s.state(), QLocalSocket::UnconnectedState);
        QVERIFY(!called);
    }
};

QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_singleinstance.moc"
