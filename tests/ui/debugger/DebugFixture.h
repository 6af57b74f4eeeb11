// The debugger's widget tests: a shown main window listening on a free
// loopback port, scripted prompts, and a fake engine that connects like
// Xdebug and answers each command with an answer recorded from the real one.
#pragma once

#include "core/debugger/DBGpTestUtil.h"
#include "core/debugger/DBGpUri.h"
#include "ui/ScriptedPrompts.h"
#include "ui/TestFiles.h"
#include "ui/app/MainForm.h"
#include "ui/debugger/DBGpConfigForm.h"
#include "ui/debugger/DBGpServer.h"
#include "ui/debugger/DBGpWSocket.h"
#include "ui/debugger/DebugPanel.h"
#include "ui/editor/PHPEdit.h"

#include <QAction>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <memory>

namespace quillet::test {

// A recorded body with one attribute's value replaced.
inline QByteArray SetAttr(QByteArray body, const QByteArray& name, const QByteArray& value) {
    const QByteArray key = ' ' + name + "=\"";
    const qsizetype at = body.indexOf(key);
    if (at < 0)
        qFatal("no attribute %s", name.constData());
    const qsizetype start = at + key.size();
    const qsizetype end = body.indexOf('"', start);
    return body.replace(start, end - start, value);
}

// A free loopback port (free a moment ago).
inline quint16 FreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        qFatal("no free port");
    return probe.serverPort();
}

// Where the fake script stops next: a file and a line, or the end.
struct TStop {
    TStop() = default; // the script ends ("stopping")
    TStop(const QString& path, int line) : Path(path), Line(line) {}
    // A stop the engine names by another URI than a file's.
    static TStop AtUri(const QByteArray& uri, int line) {
        TStop s;
        s.Uri = uri;
        s.Line = line;
        return s;
    }
    QString Path;
    int Line = 0;
    QByteArray Uri;
};

class TFakeEngine : public QObject {
public:
    QTcpSocket Socket;
    QStringList Commands; // every command received, without its NUL
    std::deque<TStop> Stops;
    // Run and step commands wait for Release() instead of being answered.
    bool HoldRuns = false;
    // The engine goes away right after its next stop.
    bool CloseAfterRun = false;
    // Recorded answers for a command name, given the command's id.
    QHash<QString, QByteArray> Overrides;
    // Recorded answers for a whole command (its text without " -i N"): each
    // answer once in turn, the last one for good.
    QHash<QString, QList<QByteArray>> Scripted;

    ~TFakeEngine() override { Socket.abort(); }

    bool Connect(quint16 port) {
        QObject::connect(&Socket, &QTcpSocket::readyRead, this, [this] { Read(); });
        Socket.connectToHost(QHostAddress::LocalHost, port);
        return Socket.waitForConnected(5000);
    }
    void SendInit(const QString& path, const QByteArray& language = "PHP") {
        QByteArray body = SetAttr(Recorded(QStringLiteral("init.xml")), "fileuri", FileToUri(path));
        Send(SetAttr(body, "language", language));
    }
    void Send(const QByteArray& body) {
        Socket.write(Frame(body));
        Socket.flush();
    }
    // Answers the held run or step.
    void Release() {
        HoldRuns = false;
        if (FHeld.second > 0)
            Send(RunAnswer(FHeld.first, FHeld.second));
        FHeld = {};
    }
    bool Held() const { return FHeld.second > 0; }

    bool WaitCommands(int count) {
        return QTest::qWaitFor([&] { return Commands.size() >= count; }, 5000);
    }
    // Waits until the client sent this command (by its text without " -i N").
    bool WaitCommand(const QString& text) {
        return QTest::qWaitFor([&] { return Names(true).contains(text); }, 5000);
    }
    bool WaitClosed() {
        return QTest::qWaitFor([&] { return Socket.state() == QAbstractSocket::UnconnectedState; },
                               5000);
    }
    // The commands without their transaction ids ("run", "context_get -c 1").
    QStringList Names(bool withArgs = true) const {
        QStringList out;
        for (const QString& c : Commands) {
            QString s = c;
            s.remove(QRegularExpression(QStringLiteral(" -i \\d+")));
            out << (withArgs ? s : s.section(u' ', 0, 0));
        }
        return out;
    }

private:
    void Read() {
        FIn += Socket.readAll();
        qsizetype nul;
        while ((nul = FIn.indexOf('\0')) >= 0) {
            const QString line = QString::fromUtf8(FIn.left(nul));
            FIn.remove(0, nul + 1);
            Commands << line;
            Answer(line);
        }
    }

    void Answer(const QString& line) {
        const QString name = line.section(u' ', 0, 0);
        const QRegularExpressionMatch id =
            QRegularExpression(QStringLiteral(" -i (\\d+)")).match(line);
        const qint64 tid = id.captured(1).toLongLong();
        const bool runOrStep = name == u"run" || name.startsWith(u"step_");
        QString text = line;
        text.remove(QRegularExpression(QStringLiteral(" -i \\d+")));
        if (auto it = Scripted.find(text); it != Scripted.end() && !it->isEmpty()) {
            Send(WithId(it->size() > 1 ? it->takeFirst() : it->first(), tid));
            return;
        }
        if (Overrides.contains(name)) {
            Send(WithId(Overrides.value(name), tid));
            return;
        }
        if (runOrStep && HoldRuns) {
            FHeld = {name, tid};
            return;
        }
        if (runOrStep) {
            Send(RunAnswer(name, tid));
            if (CloseAfterRun)
                Socket.disconnectFromHost();
        } else if (name == u"stop") {
            Send(WithId(Recorded(QStringLiteral("stop_stopped.xml")), tid));
            Socket.disconnectFromHost();
        } else if (name == u"feature_set") {
            Send(WithId(Recorded(QStringLiteral("feature_set_depth.xml")), tid));
        } else {
            // An empty answer of the command's kind: the views' contents are
            // not this test's business.
            QByteArray body = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<response "
                              "xmlns=\"urn:debugger_protocol_v1\" command=\"" +
                              name.toUtf8() + "\" transaction_id=\"" + QByteArray::number(tid) +
                              "\"";
            const QRegularExpressionMatch ctx =
                QRegularExpression(QStringLiteral(" -c (\\d+)")).match(line);
            if (name == u"context_get" && ctx.hasMatch())
                body += " context=\"" + ctx.captured(1).toUtf8() + "\"";
            Send(body + "></response>");
        }
    }

    QByteArray RunAnswer(const QString& name, qint64 tid) {
        if (Stops.empty() || (Stops.front().Path.isEmpty() && Stops.front().Uri.isEmpty())) {
            if (!Stops.empty())
                Stops.pop_front();
            return SetAttr(WithId(Recorded(QStringLiteral("run_stopping.xml")), tid), "command",
                           name.toUtf8());
        }
        const TStop stop = Stops.front();
        Stops.pop_front();
        QByteArray body = WithId(Recorded(QStringLiteral("run_break.xml")), tid);
        body = SetAttr(body, "command", name.toUtf8());
        body = SetAttr(body, "filename", stop.Uri.isEmpty() ? FileToUri(stop.Path) : stop.Uri);
        return SetAttr(body, "lineno", QByteArray::number(stop.Line));
    }

    QByteArray FIn;
    std::pair<QString, qint64> FHeld{QString(), 0};
};

// A shown main window whose debugger listens on a port of its own.
struct TDebugWindow {
    QTemporaryDir FDir;  // the scripts
    QTemporaryDir FData; // the data folder: DBGp.xml
    TScriptedPrompts FPrompts;
    std::unique_ptr<TMainFormQLT> FForm;
    quint16 FPort = 0;

    TMainFormQLT& W() { return *FForm; }
    TDBGpServer& Server() { return *FForm->DBGpServer; }

    bool Open() {
        FForm = std::make_unique<TMainFormQLT>(FData.path());
        FPort = FreePort();
        FForm->DBGpServer->FPorts = {FPort};
        FForm->show();
        return QTest::qWaitForWindowExposed(FForm.get());
    }
    // A file in the test's folder, opened in a tab.
    TPHPEdit* OpenFile(const QString& name, const QByteArray& text) {
        const QString path = WriteTestFile(FDir, name, text);
        FForm->OpenOrActivate(path);
        return FForm->ActiveEdit();
    }
    QString Path(const QString& name) const { return FDir.filePath(name); }

    // Listens, connects an engine that will stop at stops for the script,
    // and waits until the client has answered its first message.
    std::unique_ptr<TFakeEngine> Connect(const QString& script, std::deque<TStop> stops = {},
                                         bool holdRuns = false) {
        if (!Server().Listening())
            FForm->ItListen->trigger();
        auto e = std::make_unique<TFakeEngine>();
        e->Stops = std::move(stops);
        e->HoldRuns = holdRuns;
        if (!e->Connect(FPort))
            return nullptr;
        e->SendInit(script);
        if (!e->WaitCommands(1))
            return nullptr;
        return e;
    }
    // Waits until the client has no command in flight or waiting.
    bool Idle() {
        return QTest::qWaitFor(
            [this] {
                for (TDBGpWSocket* c : Server().Connections())
                    if (!c->Ready() || !c->Session.CommandQueue().empty())
                        return false;
                return true;
            },
            5000);
    }
};

// A script of twelve numbered statements.
inline QByteArray TwelveLines() {
    QByteArray text = "<?php\n";
    for (int i = 2; i <= 12; ++i)
        text += "$v" + QByteArray::number(i) + " = " + QByteArray::number(i) + ";\n";
    return text;
}

} // namespace quillet::test
