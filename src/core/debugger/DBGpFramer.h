// Cuts the byte stream of one engine connection into messages. Each message
// is its length in decimal digits, a NUL byte, that many bytes of XML and a
// NUL byte. Bytes may arrive in chunks of any size; whatever follows the last
// complete message is kept for the next chunk.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <deque>

namespace quillet {

struct TDBGpFrame {
    QByteArray Body;      // the XML bytes; empty when Skipped
    qint64 Length = 0;    // the declared length
    bool Skipped = false; // longer than MaxBody: read past, never stored
};

class TDBGpFramer {
public:
    // A longer message is read past without storing it.
    static constexpr qint64 MaxBody = 64 * 1024 * 1024;
    // Ten digits reach 9,999,999,999; more is not a length.
    static constexpr int MaxDigits = 10;

    // Takes the next bytes. Returns false once the stream is broken: a
    // prefix that is empty, holds a non-digit or is too long, or a message
    // whose NUL is missing. Nothing is read after that; Error() says why.
    bool Feed(QByteArrayView chunk);
    // Takes the oldest complete message; false when none is waiting.
    bool Next(TDBGpFrame& frame);
    // The peer closed the connection: false (with Error()) when it closed
    // inside a message.
    bool Finish();

    bool Failed() const { return FState == stFailed; }
    const QString& Error() const { return FError; }
    // Bytes of an unfinished message are waiting.
    bool InMessage() const { return FState != stLength || FDigits > 0; }

private:
    enum TFramerState { stLength, stBody, stSkip, stEnd, stFailed };

    void Fail(const QString& reason);
    void Complete();

    TFramerState FState = stLength;
    int FDigits = 0;
    qint64 FLength = 0;
    qint64 FLeft = 0; // body bytes still to come (stored or skipped)
    QByteArray FBody;
    std::deque<TDBGpFrame> FReady;
    QString FError;
};

} // namespace quillet
