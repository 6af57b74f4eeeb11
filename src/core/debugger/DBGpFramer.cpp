/*
 * Works as a state machine: length digits, then a body that is stored or skipped, then the closing
 * NUL, which makes Complete queue a frame and start over. All progress lives in the members, so a
 * chunk may end anywhere and the next Feed goes on from there. A failure is final, but frames
 * queued before it can still be taken with Next.
 */
#include "core/debugger/DBGpFramer.h"

#include <algorithm>

namespace quillet {

bool TDBGpFramer::Feed(QByteArrayView chunk) {
    qsizetype i = 0;
    const qsizetype n = chunk.size();
    while (i < n && FState != stFailed) {
        switch (FState) {
        case stLength: {
            const char c = chunk[i++];
            if (c >= '0' && c <= '9') {
                if (FDigits == MaxDigits) {
                    Fail(QStringLiteral("message length longer than %1 digits").arg(MaxDigits));
                    break;
                }
                FLength = FLength * 10 + (c - '0');
                ++FDigits;
            } else if (c == '\0' && FDigits > 0) {
                // FLength is kept beside the countdown in FLeft, as Complete and the error texts
                // still need it.
                FLeft = FLength;
                FBody.clear();
                // A length of 0 also goes through stBody: the next byte finds FLeft at 0, is not
                // consumed there and is checked in stEnd.
                FState = FLength > MaxBody ? stSkip : stBody;
            } else if (c == '\0') {
                Fail(QStringLiteral("message without a length"));
            } else {
                Fail(QStringLiteral("message length holds the byte 0x%1")
                         .arg(uchar(c), 2, 16, QLatin1Char('0')));
            }
            break;
        }
        case stBody:
        case stSkip: {
            const qsizetype take = qsizetype(std::min<qint64>(FLeft, n - i));
            // Grows only with bytes that came: a declared length reserves nothing.
            if (FState == stBody)
                FBody.append(chunk.sliced(i, take));
            i += take;
            FLeft -= take;
            if (FLeft == 0)
                FState = stEnd;
            break;
        }
        case stEnd:
            if (chunk[i++] != '\0') {
                Fail(QStringLiteral("message of %1 bytes not followed by NUL").arg(FLength));
                break;
            }
            Complete();
            break;
        case stFailed:
            break;
        }
    }
    return FState != stFailed;
}

void TDBGpFramer::Complete() {
    TDBGpFrame frame;
    frame.Length = FLength;
    frame.Skipped = FLength > MaxBody;
    frame.Body = std::move(FBody);
    FBody = QByteArray();
    FReady.push_back(std::move(frame));
    FState = stLength;
    FDigits = 0;
    FLength = 0;
}

bool TDBGpFramer::Next(TDBGpFrame& frame) {
    if (FReady.empty())
        return false;
    frame = std::move(FReady.front());
    FReady.pop_front();
    return true;
}

bool TDBGpFramer::Finish() {
    if (FState == stFailed)
        return false;
    if (InMessage()) {
        // FLeft belongs to this message only once its length is complete. A close just before the
        // final NUL of a 10-byte message reports 10 of 10 bytes.
        const qint64 got = FState == stLength ? 0 : FLength - FLeft;
        Fail(QStringLiteral("connection closed inside a message (%1 of %2 bytes)")
                 .arg(got)
                 .arg(FState == stLength ? QStringLiteral("?") : QString::number(FLength)));
        return false;
    }
    return true;
}

void TDBGpFramer::Fail(const QString& reason) {
    FState = stFailed;
    FError = reason;
    FBody = QByteArray();
}

} // namespace quillet
