// Speed of the debug views on answers recorded from the real engine
// (bench/debugger/data/bigscope-*.xml, recorded by
// tools/dbgp-record/record-fixtures.sh): a function scope holding an array
// of 100,000 elements, 100 other variables and an array of 1,000 strings.
// Medians of the runs in the thread's CPU time, except the stall:
//   - a stop at the default limits, from the two context_get answers to the
//     painted trees (parse, rebuild in the views, repaint), first and again;
//   - parse and rebuild of the scope at 1,000 children (~230 KB);
//   - one more page of $big: 15 children, and 1,000;
//   - the longest wall-clock stall of the event loop (a 1 ms timer) while
//     the window replays a session of ten steps with a fake engine on a
//     loopback port, at the default limits and at 1,000 children.
//
//   QT_QPA_PLATFORM=offscreen bench_dbgpviews [--runs N]
#include "../common/BenchUtil.h"

#include "core/debugger/DBGpUri.h"
#include "ui/app/MainForm.h"
#include "ui/debugger/ContextTreeView.h"
#include "ui/debugger/DBGpServer.h"
#include "ui/debugger/DBGpWSocket.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace quillet;
using namespace quillet::bench;

namespace {

// The folder is found from this source file's own path, so the recordings have to stay beside the
// source when the program runs. A file that can't be read ends the process, which is why callers
// use the result unchecked.
QByteArray Data(const QString& name) {
    QFile f(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("data/") + name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return f.readAll();
}

// Returns the tree by value, so a caller that needs one property can take it straight from the
// temporary. Inside a timed lambda the whole parse counts towards the figure.
TDBGpResponse Parse(const QByteArray& body) {
    TDBGpResponse r;
    if (!ParseDBGpMessage(body, r))
        qFatal("not an answer");
    return r;
}

// Takes one sample per run, in this thread's CPU time, so whatever f creates and destroys is part
// of the sample.
template <class F> double MedianMs(int runs, F f) {
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const double t0 = ThreadCpuMs();
        f();
        times.push_back(ThreadCpuMs() - t0);
    }
    return Median(times);
}

// Replaces the value of the first attribute with this name and returns the changed copy; a body
// without it comes back as it was. The space in front of the key keeps "id" from matching the end
// of "transaction_id". In <a id="1"> the key is found at 2 and is 5 long, so the value starts at 7
// and the one character before the closing quote is replaced.
QByteArray SetAttr(QByteArray body, const QByteArray& name, const QByteArray& value) {
    const QByteArray key = ' ' + name + "=\"";
    const qsizetype at = body.indexOf(key);
    if (at < 0)
        return body;
    const qsizetype start = at + key.size();
    return body.replace(start, body.indexOf('"', start) - start, value);
}

// Answers each command by its name with a recorded answer, its id set.
class TReplayEngine : public QObject {
public:
    QTcpSocket Socket;
    // Keyed by command name, except that context_get has one entry for each context, "context_get
    // 0" and "context_get 1".
    QHash<QString, QByteArray> Answers;
    int Received = 0;

    // The port must already be listening. Read is connected before the socket opens, so no command
    // can arrive unheard, and init goes out first because a DBGp session begins with the engine's
    // message.
    void Start(quint16 port, const QByteArray& init) {
        connect(&Socket, &QTcpSocket::readyRead, this, [this] { Read(); });
        Socket.connectToHost(QHostAddress::LocalHost, port);
        Socket.waitForConnected(5000);
        Send(init);
    }

private:
    // DBGp framing: the length in decimal, a NUL, the body, a NUL. The length leaves out both
    // NULs, so a body of 5 bytes goes out as 8.
    void Send(const QByteArray& body) {
        Socket.write(QByteArray::number(body.size()) + '\0' + body + '\0');
    }
    // One readyRead may bring half a command or several, so the loop answers each one that its NUL
    // has ended and leaves the rest in FIn for the next call.
    void Read() {
        FIn += Socket.readAll();
        qsizetype nul;
        while ((nul = FIn.indexOf('\0')) >= 0) {
            const QString line = QString::fromUtf8(FIn.left(nul));
            FIn.remove(0, nul + 1);
            ++Received;
            const QString name = line.section(u' ', 0, 0);
            // The answer has to carry the id of its command, as that is how DBGp pairs the two.
            const QString id =
                QRegularExpression(QStringLiteral(" -i (\\d+)")).match(line).captured(1);
            // Every step command gets the recorded answer to run, so each step ends in the same
            // stop.
            QByteArray body =
                Answers.value(name.startsWith(u"step_") ? QStringLiteral("run") : name);
            if (name == u"context_get")
                body = Answers.value(line.contains(u" -c 1") ? QStringLiteral("context_get 1")
                                                             : QStringLiteral("context_get 0"));
            // A command with no recording still gets an answer, otherwise it would stay open and
            // the wait for an idle session would run to its limit. Both attributes are written out
            // here because SetAttr can only replace what is present.
            if (body.isEmpty())
                body = "<response xmlns=\"urn:debugger_protocol_v1\" command=\"" + name.toUtf8() +
                       "\" transaction_id=\"1\"></response>";
            body = SetAttr(body, "transaction_id", id.toUtf8());
            Send(SetAttr(body, "command", name.toUtf8()));
        }
    }
    // Bytes received whose closing NUL has not come yet.
    QByteArray FIn;
};

// The window replays a stop and ten steps; returns the longest stall in ms.
double ReplayStall(const QByteArray& localAnswer, int& stops) {
    // Declared before the window, so both folders are removed only after it is destroyed.
    QTemporaryDir dir, data;
    const QString script = dir.filePath(QStringLiteral("bigscope.php"));
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write the script");
    for (int i = 0; i < 120; ++i)
        f.write("$line = " + QByteArray::number(i) + ";\n");
    // Writes the buffered lines to disk before the window opens the script.
    f.close();

    TMainFormQLT form(data.path());
    form.resize(1000, 700);
    form.show();
    form.OpenOrActivate(script);
    // Port 0 lets the system pick a free port. The probe must let go of it before the window is
    // told to listen there.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    form.DBGpServer->FPorts = {port};
    form.ItListen->trigger();

    // The script lies in a new temporary folder on each call, so the recorded location is replaced
    // in the init and run answers to lead to the file open in the window.
    const QByteArray uri = FileToUri(script);
    TReplayEngine engine;
    engine.Answers.insert(QStringLiteral("run"),
                          SetAttr(Data(QStringLiteral("bigscope-05-run.xml")), "filename", uri));
    engine.Answers.insert(QStringLiteral("context_get 0"), localAnswer);
    engine.Answers.insert(QStringLiteral("context_get 1"),
                          Data(QStringLiteral("bigscope-07-context_get.xml")));
    engine.Answers.insert(QStringLiteral("stack_get"),
                          Data(QStringLiteral("bigscope-08-stack_get.xml")));

    QElapsedTimer clock;
    qint64 last = 0, worst = 0;
    QTimer tick;
    tick.setInterval(1);
    // A stall shows as the gap between two ticks, the timer's own 1 ms included: ticks at 40, 41
    // and 78 give 37.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    // Having no connection counts as busy; otherwise the first wait would end before the window
    // had accepted the engine.
    auto idle = [&] {
        for (TDBGpWSocket* c : form.DBGpServer->Connections())
            if (!c->Ready() || !c->Session.CommandQueue().empty())
                return false;
        return !form.DBGpServer->Connections().empty();
    };
    // Window and engine share this thread, so these calls drive both sides as well as the tick
    // timer. Events are handled at least once before the first check, and the wait gives up after
    // ten seconds.
    auto waitIdle = [&] {
        QElapsedTimer t;
        t.start();
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        while (!idle() && t.elapsed() < 10000);
    };
    engine.Start(port, SetAttr(Data(QStringLiteral("bigscope-00-init.xml")), "fileuri", uri));
    waitIdle();
    // Warm: the first stop. Then the steps under the clock.
    clock.start();
    tick.start();
    for (int i = 0; i < 10; ++i) {
        form.ItStepOver->trigger();
        waitIdle();
        ++stops;
    }
    // Stopped before the server, so that closing the connection is not measured as a stall.
    tick.stop();
    form.DBGpServer->Stop();
    QCoreApplication::processEvents();
    return double(worst);
}

} // namespace

int main(int argc, char** argv) {
    quillet::bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int runs = 9;
    // Read only as the first argument; text that is not a number converts to 0 and gives one run.
    if (args.size() >= 3 && args[1] == QLatin1String("--runs"))
        runs = std::max(1, args[2].toInt());

    const QByteArray local = Data(QStringLiteral("bigscope-06-context_get.xml"));
    const QByteArray global = Data(QStringLiteral("bigscope-07-context_get.xml"));
    const QByteArray local1000 = Data(QStringLiteral("bigscope-13-context_get.xml"));
    // Parsed once here, so the page figures further down hold the merge and the paint but no
    // parsing.
    const TDBGpProperty page15 =
        Parse(Data(QStringLiteral("bigscope-10-property_get.xml"))).Properties.at(0);
    const TDBGpProperty page1000 =
        Parse(Data(QStringLiteral("bigscope-12-property_get.xml"))).Properties.at(0);

    // Parsing is inside on purpose: the time runs from raw answers to painted trees. repaint()
    // paints before it returns, while update() would leave the work to the event loop, after the
    // clock was read.
    auto stop = [&](TContextTreeView& localView, TContextTreeView& globalView,
                    const QByteArray& answer) {
        localView.Rebuild(Parse(answer).Properties);
        globalView.Rebuild(Parse(global).Properties);
        localView.repaint();
        globalView.repaint();
    };
    // The caller owns the view and must delete it; the calls below hand it to a unique_ptr.
    auto views = [](int context) {
        auto* v = new TContextTreeView(context);
        v->resize(900, 130);
        v->show();
        return v;
    };

    for (const auto& [label, answer] :
         {std::pair{"default limits", local}, std::pair{"1,000 children", local1000}}) {
        std::printf("stop at %s (%lld bytes):\n", label, static_cast<long long>(answer.size()));
        // New views in each run, so this figure also includes making, showing and destroying them.
        const double first = MedianMs(runs, [&] {
            std::unique_ptr<TContextTreeView> lv(views(0)), gv(views(1));
            stop(*lv, *gv, answer);
        });
        std::unique_ptr<TContextTreeView> lv(views(0)), gv(views(1));
        // Fills the views once untimed, so that every timed run replaces an existing tree.
        stop(*lv, *gv, answer);
        const double again = MedianMs(runs, [&] { stop(*lv, *gv, answer); });
        std::printf("  answers to painted trees, first stop  %8.3f ms\n", first);
        std::printf("  answers to painted trees, next stop   %8.3f ms\n", again);
        const double parse = MedianMs(runs, [&] { Parse(answer); });
        const double rebuild = MedianMs(runs, [&] {
            TContextTree t(0);
            t.Rebuild(Parse(answer).Properties);
        });
        std::printf("  parse                                 %8.3f ms\n", parse);
        std::printf("  parse + rebuild (no view)             %8.3f ms\n", rebuild);
    }

    for (const auto& [label, page] : {std::pair{"15", page15}, std::pair{"1,000", page1000}}) {
        std::vector<double> times;
        // Merging changes the tree, so each run starts from a new view holding the scope as first
        // received.
        for (int r = 0; r < runs; ++r) {
            TContextTreeView v(0);
            TContextTree& t = v.Tree();
            v.resize(900, 130);
            v.show();
            v.Rebuild(Parse(local).Properties);
            TContextNode* big = nullptr;
            for (const auto& c : t.Root().Children)
                if (c->Name == u"$big")
                    big = c.get();
            // Expanded before the clock starts, so the merge meets an open node and the expanding
            // itself is not counted.
            v.expand(v.Model()->IndexOf(*big));
            const double t0 = ThreadCpuMs();
            t.Merge({big->Id, big->FullName, 1, false}, page);
            v.repaint();
            times.push_back(ThreadCpuMs() - t0);
        }
        std::printf("one more page of %s children, merged and painted  %8.3f ms\n", label,
                    Median(times));
    }

    // Each stall comes from a single replay with its own window and engine, in wall time; --runs
    // has no effect here.
    for (const auto& [label, answer] :
         {std::pair{"default limits", local}, std::pair{"1,000 children", local1000}}) {
        int stops = 0;
        const double stall = ReplayStall(answer, stops);
        std::printf("replayed session at %s: %d steps, longest stall %.0f ms\n", label, stops,
                    stall);
    }
    return 0;
}
