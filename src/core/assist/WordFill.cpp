#include "core/assist/WordFill.h"

#include "core/editor/EditorModel.h"

namespace quillet {

namespace {

// Appends the entries of list that begin with pref. The list is sorted with
// A-Z folded, so every entry that begins with pref in any letter case sits
// in one stretch from the prefix's lower bound on; of those only the exact
// ones are taken.
void AppendMatching(const TWordList& list, QStringView pref, TWordKind kind, TWordEntries& out) {
    const int n = int(pref.size());
    for (int i = n == 0 ? 0 : list.LowerBound(pref); i < list.Count(); ++i) {
        const QString& e = list[i];
        if (n > 0) {
            if (e.size() < n || CompareTextOrdinal(QStringView(e).left(n), pref) != 0)
                break;
            if (!e.startsWith(pref))
                continue;
        }
        switch (kind) {
        case wkHTMLTag:
            out.push_back({u'<' + e + u'>', kind});
            break;
        case wkPHPFunction:
            // A class name alone ("Foo::") is no function to call.
            if (!e.endsWith(QLatin1String("::")))
                out.push_back({e, kind});
            break;
        default:
            out.push_back({e, kind});
            break;
        }
    }
}

} // namespace

bool IsPHPPlace(TState place) {
    switch (place) {
    case ScanPHP:
    case ScanFunc:
    case ScanOpenCurlPHP:
    case ScanCloseCurlPHP:
    case ScanOpenRoundPHP: // "strlen(": the caret stands after a PHP parenthesis
    case ScanCloseRoundPHP:
    case ScanOpenRoundJS:
        return true;
    default:
        return false;
    }
}

void FillWords(const TKeywordLists& lists, TState& place, QString& pref, TWordEntries& out) {
    out.clear();
    if (IsPHPPlace(place)) {
        AppendMatching(lists.PHPFunc, pref, wkPHPFunction, out);
        return;
    }
    switch (place) {
    case ScanNormal:
        AppendMatching(lists.HTMLTag, pref, wkHTMLTag, out);
        break;
    case ScanOpenHTML:
    case ScanOpenCSS:
    case ScanOpenJS:
    case ScanHTMLAttr:
        AppendMatching(lists.HTMLAttr, pref, wkProperty, out);
        AppendMatching(lists.HTMLMethods, pref, wkMethod, out);
        break;
    case ScanCSSBody:
        AppendMatching(lists.CSSAttr, pref, wkCSSProperty, out);
        if (out.empty() && !pref.isEmpty() && lists.CSSAttr.Find(QStringView(pref).chopped(1))) {
            // A property name followed by its colon: the values follow.
            AppendMatching(lists.CSSVal, QStringView(), wkProperty, out);
            pref.clear();
            place = ScanCSSVal;
        }
        break;
    case ScanCSSVal: {
        const qsizetype colon = pref.indexOf(u':');
        if (colon >= 0)
            pref.remove(0, colon + 1);
        AppendMatching(lists.CSSVal, pref, wkProperty, out);
        break;
    }
    case ScanJSBody:
        AppendMatching(lists.JSObj, pref, wkJSObject, out);
        AppendMatching(lists.JSMethod, pref, wkMethod, out);
        AppendMatching(lists.JSProp, pref, wkProperty, out);
        break;
    default:
        break;
    }
}

QStringView FindSignature(const TWordList& params, QStringView name) {
    const QString key = name.toString() + u'(';
    for (int i = params.LowerBound(key); i < params.Count(); ++i) {
        const QString& e = params[i];
        if (e.size() < key.size() || CompareTextOrdinal(QStringView(e).left(key.size()), key) != 0)
            break;
        if (e.startsWith(key))
            return QStringView(e).mid(name.size());
    }
    return QStringView();
}

TWordInsertion InsertionFor(TState place, const QString& entry, int prefLen, QStringView line,
                            int caretX) {
    TWordInsertion ins;
    ins.Insert = true;
    ins.Word = entry;
    ins.PrefLen = prefLen;
    ins.Suffix = true;
    if (IsPHPPlace(place))
        return ins;
    switch (place) {
    case ScanNormal: {
        // "<div>" and its closing "</div>"; a "<" typed before the prefix is
        // the tag's own and goes too.
        QString closing = entry;
        closing.insert(1, u'/');
        ins.Word = entry + closing;
        ins.Suffix = false;
        const int lt = caretX - prefLen - 2; // index of the character before the prefix
        if (lt >= 0 && lt < line.size() && line[lt] == u'<')
            ++ins.PrefLen;
        return ins;
    }
    case ScanOpenHTML:
    case ScanOpenCSS:
    case ScanOpenJS:
        ins.Word = entry + QStringLiteral("=\"\"");
        return ins;
    case ScanHTMLAttr: {
        // The whole name under the caret gives way; its "=" stays if it has one.
        const int end = InsertWordEnd(line, caretX);
        if (end > line.size() || line[end - 1] != u'=')
            ins.Word = entry + QStringLiteral("=\"\"");
        return ins;
    }
    case ScanCSSBody:
    case ScanCSSVal:
    case ScanJSBody:
        return ins;
    default:
        return TWordInsertion();
    }
}

} // namespace quillet
