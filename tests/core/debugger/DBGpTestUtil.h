// What the debugger tests share: recorded answers, framing, a host that
// records what a session does, and readable dumps of parsed values.
#pragma once

#include "core/debugger/DBGpSession.h"

#include <QFile>
#include <QStringList>
#include <QtTest>

namespace quillet::test {

// A recorded message body from tests/data/dbgp.
inline QByteArray Recorded(const QString& name) {
    QFile f(QStringLiteral(QUILLET_TEST_DATA "/dbgp/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// A body as the engine frames it: length, NUL, body, NUL.
inline QByteArray Frame(const QByteArray& body) {
    return QByteArray::number(body.size()) + '\0' + body + '\0';
}

// A recorded answer with its transaction id replaced, so a scripted engine
// can answer whatever id the session gave.
inline QByteArray WithId(QByteArray body, qint64 id) {
    const QByteArray key = "transaction_id=\"";
    const qsizetype at = body.indexOf(key);
    if (at < 0)
        return body;
    const qsizetype start = at + key.size();
    const qsizetype end = body.indexOf('"', start);
    return body.replace(start, end - start, QByteArray::number(id));
}

// One line per property, indented by depth: name, type, counts, value.
inline void DumpProperty(const TDBGpProperty& p, int depth, QStringList& out) {
    QString line = QString(depth * 2, u' ') + p.Name + u' ' + p.Type;
    if (!p.ClassName.isEmpty())
        line += u'(' + p.ClassName + u')';
    if (!p.Facet.isEmpty())
        line += u' ' + p.Facet;
    if (p.NumChildren >= 0)
        line += QStringLiteral(" [%1]").arg(p.NumChildren);
    if (p.Type != u"array" && p.Type != u"object")
        line += QStringLiteral(" = ") + p.Value;
    if (p.Cut)
        line += QStringLiteral(" (cut)");
    out << line;
    for (const TDBGpProperty& c : p.Properties)
        DumpProperty(c, depth + 1, out);
}

inline QStringList DumpProperties(const std::vector<TDBGpProperty>& props) {
    QStringList out;
    for (const TDBGpProperty& p : props)
        DumpProperty(p, 0, out);
    return out;
}

// Records every hook as one readable line; what was sent is kept apart.
class TRecordingHost : public TDBGpSessionHost {
public:
    QStringList Events;
    QList<QByteArray> Sent;
    std::vector<TDBGpResponse> Answers;
    bool AcceptInit = true;

    void DBGpSend(const QByteArray& bytes) override {
        Sent << bytes;
        Events << QStringLiteral("send ") + QString::fromUtf8(bytes.left(bytes.size() - 1));
    }
    void DBGpLog(const QString& line) override { Events << QStringLiteral("log ") + line; }
    void DBGpInit(const TDBGpInit& init) override {
        Events << QStringLiteral("init ") + init.FileUri;
        if (AcceptInit && Session)
            Session->Start();
    }
    void DBGpAnswer(const TDBGpResponse& answer, const TDBGpSent* sent) override {
        Answers.push_back(answer);
        Events << QStringLiteral("answer %1 to %2")
                      .arg(answer.Command.isEmpty() ? QStringLiteral("-") : answer.Command,
                           sent ? QString::number(sent->TransactionId) : QStringLiteral("none"));
    }
    void DBGpFailed(const TDBGpSent& sent, const QString& reason) override {
        Events << QStringLiteral("failed %1 %2: %3")
                      .arg(sent.Command.Name())
                      .arg(sent.TransactionId)
                      .arg(reason);
    }
    void DBGpClose(const QString& reason) override { Events << QStringLiteral("close ") + reason; }

    TDBGpSession* Session = nullptr;
};

} // namespace quillet::test
