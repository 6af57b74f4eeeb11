// The engine's messages as values. The parser reads the XML text once and
// keeps what the debugger and its views use; it owns no socket and keeps no
// state between messages.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace quillet {

// The engine's first message.
struct TDBGpInit {
    QString FileUri; // the script, an encoded file URI
    QString Language;
    QString ProtocolVer;
    QString Appid;
    QString IdeKey;
    QString Session;
    QString Thread;
    QString Parent;
    QString EngineVer;  // version of the engine element
    QString EngineName; // its text ("Xdebug")
};

struct TDBGpError {
    int Code = 0; // 0 when the code is not a number
    QString Message;
};

// One engine breakpoint. Numbers that are missing or not numbers read 0.
struct TBreakPoint {
    QString Id;
    QString BreakPointType; // "line", "conditional", "call", ...
    QString FileName;       // a file URI as the engine sent it
    int LineNo = 0;
    bool State = true; // false when the engine says "disabled"
    QString FunctionName;
    bool Temporary = false; // set to be removed after its first hit
    int Resolved = 0;       // 1 when the engine says "resolved"
    int HitCount = 0;
    int HitValue = 0;
    QString HitCondition = QStringLiteral(">=");
    QString Exception;
    QString Expression;
};

// The engine's breakpoints, as its last list reported them.
using TBreakPointList = std::vector<TBreakPoint>;

// One stack level, each attribute as the engine sent it.
struct TDBGpStackEntry {
    QString Level;
    QString Type;
    QString FileName;
    QString LineNo;
    QString Where;
    QString CmdBegin;
    QString CmdEnd;
};

// One variable, with the properties the engine sent below it (one page of
// them at most). Numbers are -1 when the engine did not send them.
struct TDBGpProperty {
    QString Name;
    QString FullName;
    QString Type;
    QString ClassName;
    QString Facet;
    QString Key;
    QString Address;
    QString Encoding;
    bool Children = false; // the engine says it has children
    int NumChildren = -1;
    int Page = -1;
    int PageSize = -1;
    qint64 Size = -1; // length of the value in bytes
    // The value as text: Base64 decoded and read as UTF-8 when encoded,
    // invalid bytes replaced. Arrays and objects have none.
    QString Value;
    // The engine sent fewer bytes than Size (its data limit); an incomplete
    // character at the end is left out.
    bool Cut = false;
    std::vector<TDBGpProperty> Properties;
};

enum TDBGpMessageKind { mkInit, mkResponse, mkStream, mkNotify, mkOther };

struct TDBGpResponse {
    TDBGpMessageKind Kind = mkOther;
    QString Root; // name of the root element
    TDBGpInit Init;

    // Every attribute is optional: error answers may lack status and id.
    QString Command;
    std::optional<qint64> TransactionId;
    QString Status;
    QString Reason;
    std::optional<TDBGpError> Error;

    // Where the engine stopped (its message element after run and steps).
    QString StopFile; // a file URI
    int StopLine = 0; // 0 without a stop
    QString StopException;
    QString StopMessage;

    QString Context;      // context_get: "0" local, "1" global
    QString BreakPointId; // breakpoint_set: the engine's id
    QString Feature;      // feature_set, feature_get
    bool Success = false; // feature_set accepted the value
    QString Text;         // stream and notify text, decoded

    std::vector<TBreakPoint> BreakPoints;
    std::vector<TDBGpStackEntry> Stack;
    std::vector<TDBGpProperty> Properties;
};

// Parses one message body. The bytes are UTF-8 whatever the XML declaration
// says (the engine declares iso-8859-1 and sends UTF-8). Returns false, with
// the reason in *error, for text that is not well-formed XML or nests
// properties deeper than any engine limit allows.
bool ParseDBGpMessage(QByteArrayView body, TDBGpResponse& out, QString* error = nullptr);

} // namespace quillet
