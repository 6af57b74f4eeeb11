// Commands to the engine. A command is its name with arguments (Cmd) and an
// optional tail after the transaction id (" -- " and Base64 data); the
// session gives it the id and sends it as UTF-8 ending in a NUL byte.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace quillet {

struct TDBGpCommand {
    QString Cmd;  // "breakpoint_set -t line -f file:///a.php -n 3"
    QString Tail; // " -- " + Base64 data, or empty
    // Free for the sender; handed back with the answer (a watch, a tree node).
    QVariant Tag;

    // The command's name: the first word of Cmd.
    QString Name() const;
    // Whether it lets the script go on (run and the steps).
    bool IsRunOrStep() const;

    // The bytes on the wire: Cmd, " -i " and the id, Tail, NUL. Empty when
    // the text holds a NUL, which would cut the command short and start
    // another one.
    QByteArray Encode(qint64 transactionId) const;

    // The commands the debugger sends. Paths become encoded file URIs;
    // names and values are quoted when they need it.
    static TDBGpCommand Run();
    static TDBGpCommand StepInto();
    static TDBGpCommand StepOver();
    static TDBGpCommand StepOut();
    static TDBGpCommand Stop();
    static TDBGpCommand Status();
    static TDBGpCommand StackGet();
    static TDBGpCommand BreakpointList();
    static TDBGpCommand FeatureSet(const QString& feature, const QString& value);
    // A line breakpoint; temporary ones are removed (disabled) by the engine
    // after their first hit.
    static TDBGpCommand BreakpointSet(const QString& path, int line, bool temporary = false);
    static TDBGpCommand BreakpointRemove(const QString& id);
    static TDBGpCommand ContextGet(int context);
    // property_get -n name, with -c, -p and -m only when not negative
    // (maxData 0 asks for the whole value).
    static TDBGpCommand PropertyGet(const QString& fullName, int context = -1, int page = -1,
                                    int maxData = -1);
    // The expression goes as Base64 of its UTF-8 bytes.
    static TDBGpCommand Eval(const QString& expression);
};

// An argument as the engine reads it: in double quotes, with \" and \\,
// when it is empty or holds a blank, a quote or a backslash.
QString QuoteArg(const QString& arg);

} // namespace quillet
