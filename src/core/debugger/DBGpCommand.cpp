/*
 * Builds debugger commands as text and turns them into the bytes to send. The factory functions
 * put the name and arguments into Cmd, quoting free text on the way, and Eval alone also fills
 * Tail. The transaction id is unknown until Encode, which inserts it between the two parts; that
 * is why they are stored separately.
 */
#include "core/debugger/DBGpCommand.h"

#include "core/debugger/Base64.h"
#include "core/debugger/DBGpUri.h"

namespace quillet {

namespace {
TDBGpCommand Plain(const QString& cmd) {
    TDBGpCommand c;
    c.Cmd = cmd;
    return c;
}
} // namespace

QString TDBGpCommand::Name() const {
    const qsizetype blank = Cmd.indexOf(u' ');
    return blank < 0 ? Cmd : Cmd.left(blank);
}

// Compares the whole first word, so arguments do not matter and a longer name that merely starts
// with "run" does not count.
bool TDBGpCommand::IsRunOrStep() const {
    const QString n = Name();
    return n == u"run" || n == u"step_into" || n == u"step_over" || n == u"step_out";
}

QByteArray TDBGpCommand::Encode(qint64 transactionId) const {
    // An empty result means the command must not be sent; a valid one has at least the id and the
    // final NUL.
    if (Cmd.contains(QChar(0)) || Tail.contains(QChar(0)))
        return QByteArray();
    QByteArray bytes = Cmd.toUtf8();
    // With id 7, Run gives "run -i 7" and Eval of "1" gives "eval -i 7 -- MQ", each followed by a
    // NUL.
    bytes += " -i ";
    bytes += QByteArray::number(transactionId);
    bytes += Tail.toUtf8();
    bytes += '\0';
    return bytes;
}

QString QuoteArg(const QString& arg) {
    // An empty argument needs quotes too, or it would vanish and the next option would be read as
    // its value.
    bool plain = !arg.isEmpty();
    for (const QChar c : arg) {
        if (c.isSpace() || c == u'"' || c == u'\\') {
            plain = false;
            break;
        }
    }
    if (plain)
        return arg;
    QString q;
    q.reserve(arg.size() + 4);
    q += u'"';
    // Escaping goes character by character, so added backslashes are not escaped again: a"b
    // becomes "a\"b".
    for (const QChar c : arg) {
        if (c == u'"' || c == u'\\')
            q += u'\\';
        q += c;
    }
    q += u'"';
    return q;
}

TDBGpCommand TDBGpCommand::Run() {
    return Plain(QStringLiteral("run"));
}
TDBGpCommand TDBGpCommand::StepInto() {
    return Plain(QStringLiteral("step_into"));
}
TDBGpCommand TDBGpCommand::StepOver() {
    return Plain(QStringLiteral("step_over"));
}
TDBGpCommand TDBGpCommand::StepOut() {
    return Plain(QStringLiteral("step_out"));
}
TDBGpCommand TDBGpCommand::Stop() {
    return Plain(QStringLiteral("stop"));
}
TDBGpCommand TDBGpCommand::Status() {
    return Plain(QStringLiteral("status"));
}
TDBGpCommand TDBGpCommand::StackGet() {
    return Plain(QStringLiteral("stack_get"));
}
TDBGpCommand TDBGpCommand::BreakpointList() {
    return Plain(QStringLiteral("breakpoint_list"));
}

TDBGpCommand TDBGpCommand::FeatureSet(const QString& feature, const QString& value) {
    return Plain(QStringLiteral("feature_set -n ") + QuoteArg(feature) + QStringLiteral(" -v ") +
                 QuoteArg(value));
}

TDBGpCommand TDBGpCommand::BreakpointSet(const QString& path, int line, bool temporary) {
    // The path is converted to a URI before quoting, so the quotes enclose the form that is sent.
    QString cmd = QStringLiteral("breakpoint_set -t line -f ") +
                  QuoteArg(QString::fromLatin1(FileToUri(path))) + QStringLiteral(" -n ") +
                  QString::number(line);
    if (temporary)
        cmd += QStringLiteral(" -r 1");
    return Plain(cmd);
}

TDBGpCommand TDBGpCommand::BreakpointRemove(const QString& id) {
    return Plain(QStringLiteral("breakpoint_remove -d ") + QuoteArg(id));
}

TDBGpCommand TDBGpCommand::ContextGet(int context) {
    return Plain(QStringLiteral("context_get -c ") + QString::number(context));
}

// Names such as $a["k"] contain quotes and are sent escaped. Zero is a real value for all three
// numbers, so only negative ones leave their option out.
TDBGpCommand TDBGpCommand::PropertyGet(const QString& fullName, int context, int page,
                                       int maxData) {
    QString cmd = QStringLiteral("property_get -n ") + QuoteArg(fullName);
    if (context >= 0)
        cmd += QStringLiteral(" -c ") + QString::number(context);
    if (page >= 0)
        cmd += QStringLiteral(" -p ") + QString::number(page);
    if (maxData >= 0)
        cmd += QStringLiteral(" -m ") + QString::number(maxData);
    return Plain(cmd);
}

TDBGpCommand TDBGpCommand::Eval(const QString& expression) {
    TDBGpCommand c = Plain(QStringLiteral("eval"));
    // Base64 keeps blanks, quotes and NULs of the expression out of the command syntax, so no
    // quoting is needed.
    c.Tail = QStringLiteral(" -- ") + QString::fromLatin1(Base64EncodeText(expression));
    return c;
}

} // namespace quillet
