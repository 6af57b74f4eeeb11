/*
 * Turns the XML of one engine message into a TDBGpResponse. ParseDBGpMessage runs a
 * TMessageParser, whose ReadRoot picks a reader by the root's name; the readers share one
 * forward-only QXmlStreamReader and handle nested elements through ReadContent, which hands each
 * child to a callback. A reader begins on its start element, must take the attributes before it
 * moves on, and leaves the stream on the matching end element. An error, the stream's own or one
 * in FError, ends the loops and fails the whole message.
 */
#include "core/debugger/DBGpResponse.h"

#include "core/debugger/Base64.h"

#include <QXmlStreamReader>

namespace quillet {

using namespace Qt::StringLiterals;

namespace {

// The engine nests at most its depth limit (16 here); anything far deeper
// is hostile and would only cost stack.
constexpr int MaxPropertyDepth = 64;

// The fallback stands for a missing attribute as well as for text that is no number or does not
// fit an int.
int ToInt(QStringView s, int fallback) {
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v : fallback;
}

// Leaves out a UTF-8 sequence that the engine's data limit cut short, so a
// cut value does not end in a replacement character.
void DropCutCharacter(QByteArray& bytes) {
    const qsizetype n = bytes.size();
    qsizetype lead = n;
    // At most three continuation bytes precede a lead byte.
    for (qsizetype k = n - 1; k >= 0 && k >= n - 4; --k) {
        if ((uchar(bytes[k]) & 0xC0) != 0x80) {
            lead = k;
            break;
        }
    }
    // No lead byte among the last four bytes means this is not a sequence cut short, so nothing is
    // removed. An empty array ends here too.
    if (lead == n)
        return;
    const uchar c = uchar(bytes[lead]);
    // The lead byte tells the length of its sequence. For E2 80 at the end, need is 3 and only 2
    // bytes are there, so both go; C3 A9 is complete and stays.
    const qsizetype need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (n - lead < need)
        bytes.truncate(lead);
}

// size is the full length in bytes: 2000 with 512 bytes received counts as cut. A negative size
// means unknown, and cut is then false. An encoding other than base64 is taken as plain text.
QString DecodeValue(const QString& text, QStringView encoding, qint64 size, bool& cut) {
    QByteArray bytes = encoding == u"base64" ? Base64Decode(text.toLatin1()) : text.toUtf8();
    cut = size >= 0 && bytes.size() < size;
    if (cut)
        DropCutCharacter(bytes);
    return QString::fromUtf8(bytes);
}

// The engine declares iso-8859-1 but sends UTF-8. Without its declaration
// the reader takes valid UTF-8 bytes as they are, the default of XML; bytes
// that are not UTF-8 (names of PHP variables are sent raw) would make it give
// up, so those are decoded leniently first and the reader gets text.
QByteArrayView WithoutDeclaration(QByteArrayView body) {
    if (body.startsWith("<?xml")) {
        const qsizetype end = body.indexOf("?>");
        if (end > 0)
            return body.sliced(end + 2);
    }
    return body;
}

class TMessageParser {
public:
    explicit TMessageParser(QByteArrayView body) {
        const QByteArrayView xml = WithoutDeclaration(body);
        if (xml.isValidUtf8())
            R.addData(xml.toByteArray());
        else
            R.addData(QString::fromUtf8(xml));
    }

    bool Parse(TDBGpResponse& out, QString* error) {
        // ReadRoot stops at the end of the root element; reading on makes a message that is
        // malformed after it fail too.
        if (!ReadRoot(out) || !ReadToEnd()) {
            // FError goes first, since the stream itself reports nothing when the nesting limit
            // stops the parse.
            if (error)
                *error = FError.isEmpty() ? R.errorString() : FError;
            return false;
        }
        return true;
    }

private:
    QXmlStreamReader R;
    QString FError;

    bool Failed() const { return R.hasError() || !FError.isEmpty(); }

    bool ReadToEnd() {
        while (!R.atEnd())
            R.readNext();
        return !Failed();
    }

    bool ReadRoot(TDBGpResponse& out) {
        while (!R.atEnd() && !R.isStartElement())
            R.readNext();
        if (!R.isStartElement())
            return false;
        out.Root = R.name().toString();
        const QXmlStreamAttributes a = R.attributes();
        if (out.Root == u"init") {
            out.Kind = mkInit;
            ReadInit(out.Init, a);
        } else if (out.Root == u"response") {
            out.Kind = mkResponse;
            ReadResponse(out, a);
        } else if (out.Root == u"stream" || out.Root == u"notify") {
            out.Kind = out.Root == u"stream" ? mkStream : mkNotify;
            ReadNote(out, a);
        } else {
            out.Kind = mkOther;
            // An unknown root is no error; its content is skipped and the caller sees mkOther with
            // the root's name.
            R.skipCurrentElement();
        }
        return !Failed();
    }

    void ReadInit(TDBGpInit& init, const QXmlStreamAttributes& a) {
        init.FileUri = a.value("fileuri"_L1).toString();
        init.Language = a.value("language"_L1).toString();
        init.ProtocolVer = a.value("protocol_version"_L1).toString();
        init.Appid = a.value("appid"_L1).toString();
        init.IdeKey = a.value("idekey"_L1).toString();
        init.Session = a.value("session"_L1).toString();
        init.Thread = a.value("thread"_L1).toString();
        init.Parent = a.value("parent"_L1).toString();
        bool engineSeen = false;
        ReadContent([&](QStringView name) {
            // Only the first engine element counts; later ones are skipped. Its version is read
            // before ReadText, which moves the stream off the start element.
            if (engineSeen || name != u"engine")
                return false;
            engineSeen = true;
            init.EngineVer = R.attributes().value("version"_L1).toString();
            init.EngineName = ReadText();
            return true;
        });
    }

    void ReadResponse(TDBGpResponse& out, const QXmlStreamAttributes& a) {
        out.Command = a.value("command"_L1).toString();
        if (a.hasAttribute("transaction_id"_L1)) {
            bool ok = false;
            const qint64 id = a.value("transaction_id"_L1).toLongLong(&ok);
            // A malformed id is kept as one that matches no command.
            out.TransactionId = ok ? id : -1;
        }
        out.Status = a.value("status"_L1).toString();
        out.Reason = a.value("reason"_L1).toString();
        out.Context = a.value("context"_L1).toString();
        out.BreakPointId = a.value("id"_L1).toString();
        out.Feature = a.hasAttribute("feature"_L1) ? a.value("feature"_L1).toString()
                                                   : a.value("feature_name"_L1).toString();
        out.Success = a.value("success"_L1) == u"1";
        // Child elements fill their own fields; Text gets only the text directly inside the
        // response. Elements not named here are skipped.
        out.Text = ReadContent([&](QStringView name) {
            if (name == u"error") {
                ReadError(out);
            } else if (name == u"message") {
                const QXmlStreamAttributes m = R.attributes();
                out.StopFile = m.value("filename"_L1).toString();
                out.StopLine = ToInt(m.value("lineno"_L1), 0);
                out.StopException = m.value("exception"_L1).toString();
                out.StopMessage = ReadText();
            } else if (name == u"breakpoint") {
                out.BreakPoints.push_back(ReadBreakPoint());
            } else if (name == u"stack") {
                out.Stack.push_back(ReadStackEntry());
            } else if (name == u"property") {
                // Filled in place: ReadProperty adds only to the new element's own list, so the
                // reference stays valid during the recursion.
                out.Properties.emplace_back();
                ReadProperty(out.Properties.back(), 1);
            } else {
                return false;
            }
            return true;
        });
    }

    void ReadNote(TDBGpResponse& out, const QXmlStreamAttributes& a) {
        out.Feature = a.value(out.Kind == mkStream ? "type"_L1 : "name"_L1).toString();
        const QString encoding = a.value("encoding"_L1).toString();
        const QString text = ReadContent([&](QStringView name) {
            if (name != u"breakpoint")
                return false;
            out.BreakPoints.push_back(ReadBreakPoint());
            return true;
        });
        // With -1 as the size this text is never treated as cut.
        bool cut = false;
        out.Text = DecodeValue(text, encoding, -1, cut);
    }

    void ReadError(TDBGpResponse& out) {
        TDBGpError e;
        e.Code = ToInt(R.attributes().value("code"_L1), 0);
        ReadContent([&](QStringView name) {
            if (name != u"message")
                return false;
            e.Message = ReadText();
            return true;
        });
        out.Error = e;
    }

    TBreakPoint ReadBreakPoint() {
        const QXmlStreamAttributes a = R.attributes();
        TBreakPoint b;
        b.Id = a.value("id"_L1).toString();
        b.BreakPointType = a.value("type"_L1).toString();
        b.FileName = a.value("filename"_L1).toString();
        b.LineNo = ToInt(a.value("lineno"_L1), 0);
        // Anything but "disabled" counts as enabled, a missing state included.
        b.State = a.value("state"_L1) != u"disabled";
        b.FunctionName = a.value("function"_L1).toString();
        // The engine marks a temporary breakpoint by its state until its hit
        // disables it.
        b.Temporary = a.value("temporary"_L1) == u"1" || a.value("state"_L1) == u"temporary";
        b.Resolved = a.value("resolved"_L1) == u"resolved" ? 1 : 0;
        b.HitCount = ToInt(a.value("hit_count"_L1), 0);
        b.HitValue = ToInt(a.value("hit_value"_L1), 0);
        if (!a.value("hit_condition"_L1).isEmpty())
            b.HitCondition = a.value("hit_condition"_L1).toString();
        b.Exception = a.value("exception"_L1).toString();
        // An expression is taken only as the first child element: whatever child comes first
        // clears the flag, so a later expression is skipped.
        bool first = true;
        ReadContent([&](QStringView name) {
            const bool take = first && name == u"expression";
            first = false;
            if (take)
                b.Expression = ReadEncodedText();
            return take;
        });
        return b;
    }

    TDBGpStackEntry ReadStackEntry() {
        const QXmlStreamAttributes a = R.attributes();
        TDBGpStackEntry s;
        s.Level = a.value("level"_L1).toString();
        s.Type = a.value("type"_L1).toString();
        s.FileName = a.value("filename"_L1).toString();
        s.LineNo = a.value("lineno"_L1).toString();
        s.Where = a.value("where"_L1).toString();
        s.CmdBegin = a.value("cmdbegin"_L1).toString();
        s.CmdEnd = a.value("cmdend"_L1).toString();
        // Only the attributes are used, but the element must still be read to its end, or
        // ReadContent in the caller would take its end tag for that of the response.
        R.skipCurrentElement();
        return s;
    }

    void ReadProperty(TDBGpProperty& p, int depth) {
        // Top properties have depth 1, so 64 levels pass and the 65th sets FError. Each
        // ReadContent on the way up then stops through Failed(), and the message is rejected.
        if (depth > MaxPropertyDepth) {
            FError =
                QStringLiteral("properties nested deeper than %1 levels").arg(MaxPropertyDepth);
            return;
        }
        const QXmlStreamAttributes a = R.attributes();
        p.Name = a.value("name"_L1).toString();
        p.FullName = a.value("fullname"_L1).toString();
        p.Type = a.value("type"_L1).toString();
        p.ClassName = a.value("classname"_L1).toString();
        p.Facet = a.value("facet"_L1).toString();
        p.Key = a.value("key"_L1).toString();
        p.Address = a.value("address"_L1).toString();
        p.Encoding = a.value("encoding"_L1).toString();
        p.Children = a.value("children"_L1) == u"1";
        // -1 marks a number that was not sent, which for the count of children must stay apart
        // from a real 0.
        p.NumChildren = ToInt(a.value("numchildren"_L1), -1);
        p.Page = ToInt(a.value("page"_L1), -1);
        p.PageSize = ToInt(a.value("pagesize"_L1), -1);
        bool sizeOk = false;
        const qint64 size = a.value("size"_L1).toLongLong(&sizeOk);
        p.Size = sizeOk && size >= 0 ? size : -1;
        QString valueEncoding = p.Encoding;
        std::optional<QString> value; // extended properties: an element of its own
        const QString text = ReadContent([&](QStringView name) {
            if (name == u"property") {
                p.Properties.emplace_back();
                ReadProperty(p.Properties.back(), depth + 1);
            } else if (name == u"value") {
                // A value element has its own encoding; without the attribute its text is plain,
                // whatever the property's encoding says.
                valueEncoding = R.attributes().value("encoding"_L1).toString();
                value = ReadText();
            } else if (name == u"name" || name == u"fullname" || name == u"classname") {
                // The target is chosen before reading, as name is no longer valid once
                // ReadEncodedText moves the stream.
                QString& field = name == u"name"       ? p.Name
                                 : name == u"fullname" ? p.FullName
                                                       : p.ClassName;
                field = ReadEncodedText();
            } else {
                return false;
            }
            return true;
        });
        // A value element, even an empty one, wins over the text directly inside the property. The
        // size is compared with the decoded bytes, which sets Cut.
        p.Value = DecodeValue(value.value_or(text), valueEncoding, p.Size, p.Cut);
    }

    // Reads the current element to its end and returns its text. Each child
    // element goes to take(name), which reads it and returns true, or
    // returns false to have it skipped; name is valid only until take reads.
    template <class F> QString ReadContent(F take) {
        QString text;
        while (!R.atEnd() && !Failed()) {
            R.readNext();
            // Children are consumed whole by take or by the skip, so the first end tag met here is
            // the current element's own. An element holding x, a skipped child with y, and then z
            // gives "xz".
            if (R.isEndElement())
                break;
            if (R.isCharacters())
                text += R.text();
            else if (R.isStartElement() && !take(R.name()))
                R.skipCurrentElement();
        }
        return text;
    }

    // The text of the current element, child elements skipped.
    QString ReadText() {
        return ReadContent([](QStringView) { return false; });
    }

    // The text decoded as the element's encoding attribute says.
    QString ReadEncodedText() {
        // Taken first, since ReadText leaves the start element and its attributes behind.
        const QString encoding = R.attributes().value("encoding"_L1).toString();
        bool cut = false;
        return DecodeValue(ReadText(), encoding, -1, cut);
    }
};

} // namespace

bool ParseDBGpMessage(QByteArrayView body, TDBGpResponse& out, QString* error) {
    // out is emptied at the start and again after a failure, so a caller sees neither leftovers of
    // an earlier message nor half of this one.
    out = TDBGpResponse();
    TMessageParser parser(body);
    if (!parser.Parse(out, error)) {
        out = TDBGpResponse();
        return false;
    }
    return true;
}

} // namespace quillet
