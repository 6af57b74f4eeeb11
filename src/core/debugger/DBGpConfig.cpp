/*
 * Keeps the three debugger limits in a small XML file and turns them into feature commands for the
 * engine. Loading goes from file to bytes to three integers, which are clamped before they reach
 * the caller; an unreadable or malformed file gives the defaults instead. Saving writes the values
 * as they are given and replaces the old file only once everything is written.
 */
#include "core/debugger/DBGpConfig.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace quillet {

TDBGpLimits TDBGpLimits::Clamped() const {
    TDBGpLimits c;
    c.Depth = std::clamp(Depth, MinDepth, MaxDepth);
    c.Child = std::clamp(Child, MinChild, MaxChild);
    c.Data = std::clamp(Data, MinData, MaxData);
    return c;
}

QByteArray WriteDBGpXml(const TDBGpLimits& limits) {
    const char* nl = "\r\n";
    QByteArray x("\xEF\xBB\xBF");
    // The QByteArray wrapper is needed because two plain C strings cannot be joined with +; the
    // lines with a number already contain one.
    x += QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + nl;
    x += QByteArray("<Quillet>") + nl;
    x += QByteArray("  <Misc>") + nl;
    x += "    <Depth>" + QByteArray::number(limits.Depth) + "</Depth>" + nl;
    x += "    <Child>" + QByteArray::number(limits.Child) + "</Child>" + nl;
    x += "    <Data>" + QByteArray::number(limits.Data) + "</Data>" + nl;
    x += QByteArray("  </Misc>") + nl;
    x += QByteArray("</Quillet>") + nl;
    return x;
}

namespace {

// The text of the current element, or false when it holds elements.
bool ReadPlainText(QXmlStreamReader& r, QString& text) {
    text.clear();
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement())
            return true;
        if (r.isStartElement())
            return false;
        if (r.isCharacters())
            text += r.text();
    }
    return false;
}

enum TReadResult { rrValues, rrOtherName, rrFailed };

TReadResult ReadValues(const QByteArray& bytes, int (&values)[3]) {
    QXmlStreamReader r(bytes);
    TReadResult result = rrFailed;
    // The root, then its first child.
    if (r.readNextStartElement() && r.readNextStartElement()) {
        result = r.name() == u"Misc" ? rrValues : rrOtherName;
        // Values are taken by position, not by element name: the first child is the depth, the
        // second the child count, the third the data size. A missing child, nested elements or
        // text that is no int fails the whole read; further children are ignored.
        for (int k = 0; k < 3 && result == rrValues; ++k) {
            QString text;
            bool ok = r.readNextStartElement() && ReadPlainText(r, text);
            if (ok)
                values[k] = text.trimmed().toInt(&ok);
            if (!ok)
                result = rrFailed;
        }
    }
    // Only a well-formed file counts, as a whole-document parse demands.
    while (!r.atEnd())
        r.readNext();
    return r.hasError() ? rrFailed : result;
}

} // namespace

void ReadDBGpXml(const QByteArray& bytes, TDBGpLimits& limits) {
    int values[3] = {};
    // Three outcomes: values are clamped and taken as a set, a first child of another name leaves
    // limits as the caller had them, and a failure resets them to the defaults. A depth that is no
    // number therefore also resets the other two.
    switch (ReadValues(bytes, values)) {
    case rrValues:
        limits = TDBGpLimits{.Depth = values[0], .Child = values[1], .Data = values[2]}.Clamped();
        break;
    case rrOtherName:
        break;
    case rrFailed:
        limits = TDBGpLimits();
        break;
    }
}

QString DBGpConfigPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("DBGp.xml"));
}

void LoadDBGpConfig(const QString& folder, TDBGpLimits& limits) {
    QFile f(DBGpConfigPath(folder));
    if (!f.open(QIODevice::ReadOnly)) {
        limits = TDBGpLimits();
        return;
    }
    ReadDBGpXml(f.readAll(), limits);
}

bool SaveDBGpConfig(const QString& folder, const TDBGpLimits& limits, QString* error) {
    const QString path = DBGpConfigPath(folder);
    auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, reason);
        return false;
    };
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("the folder cannot be created"));
    // QSaveFile writes to a temporary file and renames it on commit, so a failed save leaves the
    // previous settings intact.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return fail(f.errorString());
    const QByteArray bytes = WriteDBGpXml(limits);
    if (f.write(bytes) != bytes.size()) {
        // The reason is copied before cancelling, so that it still describes the failed write.
        const QString reason = f.errorString();
        f.cancelWriting();
        return fail(reason);
    }
    if (!f.commit())
        return fail(f.errorString());
    return true;
}

// These go to the engine unclamped, so the caller must pass limits that are already in range.
std::vector<TDBGpCommand> MiscCommands(const TDBGpLimits& limits) {
    return {TDBGpCommand::FeatureSet(QStringLiteral("max_depth"), QString::number(limits.Depth)),
            TDBGpCommand::FeatureSet(QStringLiteral("max_children"), QString::number(limits.Child)),
            TDBGpCommand::FeatureSet(QStringLiteral("max_data"), QString::number(limits.Data))};
}

} // namespace quillet
