// Speed of the debugger's protocol core on a recorded engine answer: a
// context_get of about 200 KB holding an array of 1,000 strings (recorded by
// tools/dbgp-record/record-fixtures.sh). Prints the median of the runs in
// the thread's CPU time:
//   - framing alone, the answer fed in 64 KB reads, MB/s;
//   - parsing it into the property tree (1,000 children decoded), ms, MB/s;
//   - a session receiving it: framing, parsing and routing to the host.
//
//   bench_dbgp [--runs N] [ANSWER.xml]
#include "../common/BenchUtil.h"

#include "core/debugger/DBGpSession.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace quillet;
using namespace quillet::bench;

namespace {

constexpr qsizetype ReadSize = 64 * 1024;

QByteArray Frame(const QByteArray& body) {
    return QByteArray::number(body.size()) + '\0' + body + '\0';
}

int CountProperties(const std::vector<TDBGpProperty>& props) {
    int n = 0;
    for (const TDBGpProperty& p : props)
        n += 1 + CountProperties(p.Properties);
    return n;
}

class TCountingHost : public TDBGpSessionHost {
public:
    int Properties = 0;
    void DBGpAnswer(const TDBGpResponse& answer, const TDBGpSent*) override {
        Properties += CountProperties(answer.Properties);
    }
};

template <class F> double MedianMs(int runs, int repeat, F f) {
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const double t0 = ThreadCpuMs();
        for (int k = 0; k < repeat; ++k)
            f();
        times.push_back((ThreadCpuMs() - t0) / repeat);
    }
    return Median(times);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 9;
    if (args.size() >= 2 && args[0] == QLatin1String("--runs")) {
        runs = std::max(1, args[1].toInt());
        args = args.mid(2);
    }
    const QString path = args.isEmpty() ? QFileInfo(QStringLiteral(__FILE__))
                                              .dir()
                                              .filePath(QStringLiteral("data/context_get_1000.xml"))
                                        : args[0];
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray body = f.readAll();
    const QByteArray stream = Frame(body);
    const double mb = double(stream.size()) / (1024.0 * 1024.0);
    const int repeat = 20;

    TDBGpResponse parsed;
    if (!ParseDBGpMessage(body, parsed)) {
        std::fprintf(stderr, "not an answer: %s\n", qPrintable(path));
        return 1;
    }
    std::printf("answer: %s, %lld bytes, %d properties\n", qPrintable(QFileInfo(path).fileName()),
                static_cast<long long>(body.size()), CountProperties(parsed.Properties));

    qint64 frames = 0;
    const double frameMs = MedianMs(runs, repeat, [&] {
        TDBGpFramer framer;
        for (qsizetype i = 0; i < stream.size(); i += ReadSize)
            framer.Feed(QByteArrayView(stream).sliced(i, std::min(ReadSize, stream.size() - i)));
        TDBGpFrame frame;
        while (framer.Next(frame))
            frames += frame.Body.size();
    });
    std::printf("framing          %8.3f ms  %8.1f MB/s\n", frameMs, mb / (frameMs / 1000.0));

    const double parseMs = MedianMs(runs, repeat, [&] {
        TDBGpResponse r;
        ParseDBGpMessage(body, r);
    });
    std::printf("parse + tree     %8.3f ms  %8.1f MB/s\n", parseMs, mb / (parseMs / 1000.0));

    // The session: the first message, then the answer to a context_get.
    const QByteArray init = Frame("<init xmlns=\"urn:debugger_protocol_v1\" "
                                  "fileuri=\"file:///tmp/a.php\" language=\"PHP\"/>");
    TCountingHost host;
    const double sessionMs = MedianMs(runs, repeat, [&] {
        TDBGpSession session(&host);
        session.Receive(init);
        session.Start();
        session.SendCommand(TDBGpCommand::ContextGet(0));
        const QByteArray answer = Frame(body);
        for (qsizetype i = 0; i < answer.size(); i += ReadSize)
            session.Receive(
                QByteArrayView(answer).sliced(i, std::min(ReadSize, answer.size() - i)));
    });
    std::printf("session receive  %8.3f ms  %8.1f MB/s\n", sessionMs, mb / (sessionMs / 1000.0));
    return frames > 0 && host.Properties > 0 ? 0 : 1;
}
