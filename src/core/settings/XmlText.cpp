/*
 * Prepares text for hand-written XML, one UTF-16 unit at a time. XmlText passes characters that
 * XML forbids through unchanged; only IsXmlCharData detects them.
 */
#include "core/settings/XmlText.h"

namespace quillet {

QString XmlText(const QString& s) {
    QString out;
    out.reserve(s.size());
    // Reads from s and writes to out, so the "&" of an inserted entity is not escaped again.
    for (QChar c : s) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'\r':
            out += QLatin1String("&#13;");
            break;
        case u'\n':
            out += QLatin1String("&#10;");
            break;
        case u'\t':
            out += QLatin1String("&#9;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool IsXmlCharData(const QString& s) {
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        // A character above U+FFFF takes two units, such as D83D DE00 for U+1F600; both are
        // checked here and the second is skipped.
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= n || !QChar::isLowSurrogate(s[i + 1].unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

} // namespace quillet
