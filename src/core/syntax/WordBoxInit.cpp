// The process-wide word lists over the tables the build made. Kept apart
// from the list code, which the build's table maker compiles as well.
#include "core/syntax/KeywordLists.h"

namespace quillet {

const TKeywordLists& WordBoxInit() {
    static const TKeywordLists lists = [] {
        TKeywordLists l;
        const QStringList& names = TKeywordLists::Names();
        for (qsizetype i = 0; i < names.size(); ++i)
            *l.ByName(names[i]) = TWordList(BuiltInWordTables[size_t(i)]);
        return l;
    }();
    return lists;
}

} // namespace quillet
