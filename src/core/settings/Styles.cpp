/*
 * Converts colour styles between the in-memory set and XML, and colours between numbers and names.
 * Saving runs from TStyleSet through WriteStylesXml and ColorToString to an atomic file write;
 * loading runs back through StringToColor and rebuilds the set behind the built-in entry 0.
 * ApplySelectedStyle then copies the selected entry into the style that is painted with. The
 * writer's element order is part of the format, because the reader goes by position and ignores
 * the numbers in the tags.
 */
#include "core/settings/Styles.h"

#include "core/settings/XmlText.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

namespace quillet {

// Indexed by TColorClass, so the order here must follow that enumeration.
const std::array<const char*, StyleClassCount> StyleClassCaptions = {
    "Background:",    "Selection:",    "Normal Text:",     "Strings:",           "PHP Comments:",
    "PHP Variables:", "PHP Reserved:", "PHP Functions:",   "PHP, JS Digits:",    "PHP Tags:",
    "HTML Tags:",     "HTML in Tags:", "HTML Attributes:", "HTML, JS Comments:", "HTML Headers:",
    "CSS Tags:",      "CSS Body:",     "CSS Attributes:",  "CSS Comments:",      "JS Tags:",
    "JS Body:",       "JS Reserved:",  "JS Objects:",      "JS Methods:",        "JS Properties:",
    "HTML Values:",
};

namespace {

struct TNamedColor {
    const char* Name;
    TColor Value;
};

// The names a colour is written with.
constexpr TNamedColor NamedColors[] = {
    {"clBlack", RGBColor(0x000000)},      {"clMaroon", RGBColor(0x800000)},
    {"clGreen", RGBColor(0x008000)},      {"clOlive", RGBColor(0x808000)},
    {"clNavy", RGBColor(0x000080)},       {"clPurple", RGBColor(0x800080)},
    {"clTeal", RGBColor(0x008080)},       {"clGray", RGBColor(0x808080)},
    {"clSilver", RGBColor(0xC0C0C0)},     {"clRed", RGBColor(0xFF0000)},
    {"clLime", RGBColor(0x00FF00)},       {"clYellow", RGBColor(0xFFFF00)},
    {"clBlue", RGBColor(0x0000FF)},       {"clFuchsia", RGBColor(0xFF00FF)},
    {"clAqua", RGBColor(0x00FFFF)},       {"clWhite", RGBColor(0xFFFFFF)},
    {"clMoneyGreen", RGBColor(0xC0DCC0)}, {"clSkyBlue", RGBColor(0xA6CAF0)},
    {"clCream", RGBColor(0xFFFBF0)},      {"clMedGray", RGBColor(0xA0A0A4)},
};

// The whole top byte marks a system colour; the low byte then holds the index.
constexpr TColor SystemColorBit = 0xFF000000u;

// System colour names (read only) with the classic desktop's values.
struct TSystemColor {
    const char* Name;
    int Index;
    std::uint32_t Rgb;
};
// Searched by Index, not by position, because the indices have a gap: 25 has no entry.
constexpr TSystemColor SystemColors[] = {
    {"clScrollBar", 0, 0xC8C8C8},
    {"clBackground", 1, 0x000000},
    {"clActiveCaption", 2, 0x99B4D1},
    {"clInactiveCaption", 3, 0xBFCDDB},
    {"clMenu", 4, 0xF0F0F0},
    {"clWindow", 5, 0xFFFFFF},
    {"clWindowFrame", 6, 0x646464},
    {"clMenuText", 7, 0x000000},
    {"clWindowText", 8, 0x000000},
    {"clCaptionText", 9, 0x000000},
    {"clActiveBorder", 10, 0xB4B4B4},
    {"clInactiveBorder", 11, 0xF4F7FC},
    {"clAppWorkSpace", 12, 0xABABAB},
    {"clHighlight", 13, 0x0078D7},
    {"clHighlightText", 14, 0xFFFFFF},
    {"clBtnFace", 15, 0xF0F0F0},
    {"clBtnShadow", 16, 0xA0A0A0},
    {"clGrayText", 17, 0x6D6D6D},
    {"clBtnText", 18, 0x000000},
    {"clInactiveCaptionText", 19, 0x000000},
    {"clBtnHighlight", 20, 0xFFFFFF},
    {"cl3DDkShadow", 21, 0x696969},
    {"cl3DLight", 22, 0xE3E3E3},
    {"clInfoText", 23, 0x000000},
    {"clInfoBk", 24, 0xFFFFE1},
    {"clHotLight", 26, 0x0066CC},
    {"clGradientActiveCaption", 27, 0xB9D1EA},
    {"clGradientInactiveCaption", 28, 0xD7E4F2},
    {"clMenuHighlight", 29, 0x3399FF},
    {"clMenuBar", 30, 0xF0F0F0},
};

TStyle MakeDefault() {
    TStyle s;
    s.Name = QStringLiteral("Default");
    // Written as RRGGBB and in class order; RGBColor swaps red and blue, so 0xF5B405 is stored as
    // 0x05B4F5.
    const std::uint32_t rgb[StyleClassCount] = {
        0xFFFFFF, 0xF4F4F4, 0x000000, 0x008000, 0xF5B405, 0x808080, 0x4B87FF, 0x0000FF, 0xFF0000,
        0xFF0000, 0x2F97FF, 0x000000, 0x808000, 0xADADAD, 0xB9E9FF, 0xFF8000, 0x000000, 0x8000FF,
        0xA4A4A4, 0xFF0000, 0x000000, 0x0000FF, 0xC46200, 0x808080, 0x808040, 0x800080};
    for (int k = 0; k < StyleClassCount; ++k)
        s.Colors[k] = RGBColor(rgb[k]);
    for (int k : {ccPHPReserved, ccPHPTags, ccCSSBody, ccCSSAttributes, ccJSReserved, ccJSObjects})
        s.Bold[k] = true;
    return s;
}

// Leaves b alone when the text is neither word, so the caller must look at the result.
bool ParseBool(const QString& text, bool& b) {
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        b = true;
    else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        b = false;
    else
        return false;
    return true;
}

// The text of a child, whether it is an element or a bare text node.
QString NodeText(const QDomNode& n) {
    return n.isElement() ? n.toElement().text() : n.nodeValue();
}

QString BoolText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// Looks up a system colour by its low byte: 0xFF000005 finds clWindow and gives 0xFFFFFF.
TColor ResolveColor(TColor c) {
    // All eight marker bits must be set. With any other top byte the number counts as a plain
    // colour and that byte is dropped: 0x02123456 gives 0x123456.
    if ((c & SystemColorBit) != SystemColorBit)
        return c & 0x00FFFFFF;
    const int index = int(c & 0xFF);
    for (const TSystemColor& s : SystemColors)
        if (s.Index == index)
            return RGBColor(s.Rgb);
    // An index without an entry paints black.
    return 0;
}

const TStyle& DefaultStyle() {
    // Built on the first call, so TActiveStyle's member initialisers can use it even while static
    // objects of other files are being constructed.
    static const TStyle def = MakeDefault();
    return def;
}

QString ColorToString(TColor c) {
    // Compares the full stored number, so a system colour matches no name here and is written in
    // hex: clWindow becomes "$FF000005", which StringToColor reads back to the same value.
    for (const TNamedColor& n : NamedColors)
        if (n.Value == c)
            return QString::fromLatin1(n.Name);
    return QStringLiteral("$%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

// Tries the plain names, then the system names, then a number. c is assigned only on success.
// Names must match without surrounding blanks, whereas numbers are trimmed first.
bool StringToColor(const QString& text, TColor& c) {
    for (const TNamedColor& n : NamedColors) {
        if (text.compare(QLatin1String(n.Name), Qt::CaseInsensitive) == 0) {
            c = n.Value;
            return true;
        }
    }
    for (const TSystemColor& s : SystemColors) {
        if (text.compare(QLatin1String(s.Name), Qt::CaseInsensitive) == 0) {
            // Stores the reference to the system colour, not its RGB value; ResolveColor looks
            // that up later.
            c = SystemColorBit | TColor(s.Index);
            return true;
        }
    }
    const QString t = text.trimmed();
    bool ok = false;
    // Wider than the 32-bit result, so that negative and too large numbers can be told apart in
    // the range check.
    qint64 v = 0;
    if (t.startsWith(u'$'))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    // A 32-bit number, signed or not, as the stored colour is.
    if (!ok || v < -2147483648LL || v > 0xFFFFFFFFLL || (t.startsWith(u'$') && t.size() > 9))
        return false;
    // A negative number wraps to the same 32 bits: -16777211 becomes 0xFF000005. After "$" at most
    // eight digits are accepted, even if further ones are leading zeros.
    c = TColor(std::uint32_t(v));
    return true;
}

QByteArray WriteStylesXml(const TStyleSet& set) {
    QString x;
    const QString nl = QStringLiteral("\r\n");
    x += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + nl;
    x += QStringLiteral("<Quillet>") + nl;
    // Starts behind the built-in style. If that one is selected, every entry says False, and the
    // reader's initial Selected of 0 restores the choice.
    for (int i = 1; i < int(set.Styles.size()); ++i) {
        const TStyle& s = set.Styles[size_t(i)];
        x += QStringLiteral("  <Style>") + nl;
        x += QStringLiteral("    <Name>") + XmlText(s.Name) + QStringLiteral("</Name>") + nl;
        x += QStringLiteral("    <Activ>") + BoolText(i == set.Selected) +
             QStringLiteral("</Activ>") + nl;
        // Tag numbers count from 1 and array indices from 0, so "Color1" holds the background
        // colour. Each colour must be followed directly by its bold flag, as the reader expects
        // them in turn.
        for (int n = 1; n <= StyleClassCount; ++n) {
            const QString num = QString::number(n);
            x += QStringLiteral("    <Color") + num + u'>' + ColorToString(s.Colors[n - 1]) +
                 QStringLiteral("</Color") + num + u'>' + nl;
            x += QStringLiteral("    <Bold") + num + u'>' + BoolText(s.Bold[n - 1]) +
                 QStringLiteral("</Bold") + num + u'>' + nl;
        }
        x += QStringLiteral("  </Style>") + nl;
    }
    x += QStringLiteral("</Quillet>") + nl;
    return QByteArray("\xEF\xBB\xBF") + x.toUtf8();
}

bool SaveStylesFile(const QString& path, const TStyleSet& set) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = WriteStylesXml(set);
    // A short write counts as a failure. The data goes to a temporary file that replaces the
    // target only in commit, so leaving early keeps the old file.
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

TStyleSet ReadStylesXml(const QByteArray& bytes) {
    TStyleSet set;
    QDomDocument doc;
    // Malformed XML yields the set with the default style alone.
    if (!doc.setContent(bytes))
        return set;
    bool failed = false;
    const QDomNodeList styles = doc.documentElement().childNodes();
    for (int i = 0; i < styles.size() && !failed; ++i) {
        const QDomNode node = styles.at(i);
        if (node.nodeName() != QLatin1String("Style"))
            continue;
        const QDomNodeList items = node.childNodes();
        // Without children there is not even a name, so no entry is added for this style.
        if (items.isEmpty()) {
            failed = true;
            break;
        }
        TStyle style;
        style.Name = NodeText(items.at(0));
        // Added before its values are checked, so a style that fails later stays in the list with
        // what was read.
        set.Styles.push_back(style);
        // The reference holds for this pass only: the next push_back may move the elements.
        TStyle& s = set.Styles.back();
        bool activ = false;
        if (items.size() < 2 || !ParseBool(NodeText(items.at(1)), activ)) {
            failed = true;
            break;
        }
        // If several styles are marked active, the last one wins.
        if (activ)
            set.Selected = int(set.Styles.size()) - 1;
        // By position: colour and bold flag alternate from the third child on.
        int color = 0;
        // Separate counters turn positions into classes: children 2 and 3 fill class 0, children
        // 52 and 53 class 25.
        int bold = 0;
        for (int k = 2; k < items.size(); ++k) {
            const QString text = NodeText(items.at(k));
            if (k % 2 == 0) {
                TColor c = 0;
                if (!StringToColor(text, c)) {
                    failed = true;
                    break;
                }
                // Surplus values are still parsed, and can still fail the read, but are not
                // stored.
                if (color < StyleClassCount)
                    s.Colors[size_t(color++)] = c;
            } else {
                bool b = false;
                if (!ParseBool(text, b)) {
                    failed = true;
                    break;
                }
                if (bold < StyleClassCount)
                    s.Bold[size_t(bold++)] = b;
            }
        }
    }
    // Discards an active mark that was already read, so a damaged file falls back to the built-in
    // style.
    if (failed)
        set.Selected = 0;
    return set;
}

TStyleSet LoadStylesFile(const QString& path) {
    QFile f(path);
    // A missing file and an unreadable one look the same to the caller.
    if (!f.open(QIODevice::ReadOnly))
        return TStyleSet{};
    return ReadStylesXml(f.readAll());
}

QString StylesFilePath(const QString& dataFolder) {
    // Adds no separator: "data/" gives "data/styles.xml".
    return dataFolder + QStringLiteral("styles.xml");
}

void ApplySelectedStyle(const TStyleSet& set, TActiveStyle& active) {
    // Selected must be a valid index, as it is not checked here. The rows are copied, so later
    // edits to the set show only after another call.
    const TStyle& s = set.Styles[size_t(set.Selected)];
    active.ColorAr = s.Colors;
    active.BoldAr = s.Bold;
    active.DefaultListed = set.Selected == 0;
}

bool StyleNameTaken(const TStyleSet& set, const QString& name) {
    const QString upper = name.toUpper();
    // Includes entry 0, so "default" is taken too.
    for (const TStyle& s : set.Styles)
        if (s.Name.toUpper() == upper)
            return true;
    return false;
}

} // namespace quillet
