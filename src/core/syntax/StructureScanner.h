// The structure scanner of one editor: two walks over the line records that
// the text scanner wrote, cutting each line's text only at the records'
// columns. ScanTree builds the Class View's tree; ScanClassFunc collects
// the PHP classes, interfaces, traits and functions declared in the text
// for reference navigation.
//
// Both run on the caller's thread and yield every FPerProcessMessages lines
// through FOnYield. Inside a yield the text may change (a text pass then
// restarts, and the run ends: its results would mix old and new text), the
// document may be closed or, for ScanTree, stop being the active one. The
// run reports how it ended; its caller decides what to publish. The
// scanner must outlive a run, so a closing editor waits for InScanTree()
// and InScanClassFunc() to be false.
#pragma once

#include "core/syntax/KeywordLists.h"
#include "core/syntax/ScanTypes.h"
#include "core/syntax/StructureTree.h"
#include "core/text/StringList.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <vector>

namespace quillet {

// The lines as the runs read them. Line(y) of a line past the end is
// empty; a line lent stays valid until the text changes, which only happens
// inside a yield.
class TLineSource {
public:
    virtual ~TLineSource() = default;
    virtual int LineCount() const = 0;
    virtual TLineText Line(int y) const = 0;
};

class TStringListLines final : public TLineSource {
public:
    explicit TStringListLines(const TStringList& lines) : FLines(lines) {}
    int LineCount() const override { return FLines.Count(); }
    TLineText Line(int y) const override {
        return y >= 0 && y < FLines.Count() ? FLines[y] : TLineText();
    }

private:
    const TStringList& FLines;
};

// What ScanTree expects next.
enum TWaitState : std::uint8_t {
    sctNull = 0,
    sctDefine = 1, // never entered
    sctDefineBody = 2,
    sctConst = 3,
    sctInclude = 4,
    sctRequire = 5, // never entered
    sctRequireBody = 6,
    sctClassName = 7,
    sctFunction = 8,
    sctInterface = 9,
    sctTrait = 10,
    sctOpenLevel = 11,
    sctCurlBody = 12,
    sctRoundBody = 13,
    sctHTMLIncludeStr = 14,
    sctOpenLevelJS = 15,
    sctCurlBodyJS = 16,
    sctRoundBodyJS = 17,
    sctJSFunctionName = 18,
    sctJSClassName = 19,
    sctJSVar = 20,
};

// How a run ended.
enum TStructureRunEnd : std::uint8_t {
    sreFinished,    // walked to the last line
    sreTextChanged, // a text pass started during a yield
    sreCutShort,    // LineNoTr was moved to the end during a yield (ScanTree)
    sreTerminated,  // FTerminated answered true: the document is closing
    sreSuspended,   // FTreeSuspended answered true: another tab is active
    sreBusy,        // a run of the same kind was in progress; nothing done
};

struct TUserName {
    QString Name;
    int Line = 0; // 0-based
};

// Declared names, sorted by name with ASCII A-Z folded, by UTF-16 code
// units, equal names in the order found.
class TUserNameList {
public:
    int Count() const { return int(FItems.size()); }
    const TUserName& operator[](int i) const { return FItems[size_t(i)]; }
    // The first entry equal to name ignoring ASCII case, or -1.
    int Find(QStringView name) const;

    void Add(QStringView name, int line) { FItems.push_back({name.toString(), line}); }
    void Sort();
    void Clear() { FItems.clear(); }
    void Swap(TUserNameList& other) noexcept { FItems.swap(other.FItems); }

private:
    std::vector<TUserName> FItems;
};

class TStructureScanner {
public:
    // Both stay owned by the editor; the records are its text scanner's.
    TStructureScanner(const TStateArray& records, const TLineSource& lines);

    // The JavaScript and CSS lists that call detection and the selector
    // walk consult; without them no name is held back.
    void AssignWordLists(const TKeywordLists& lists) { FLists = &lists; }

    // Sets LineNoTr to 0, so that the next ScanTree walks from line 0.
    void ResetTreeScaner() { LineNoTr = 0; }
    // Fills tree (first reset to the skeleton) from the records, from
    // LineNoTr on. The tree is left complete as far as the run came, its
    // global variables included, and sealed.
    TStructureRunEnd ScanTree(TStructureTree& tree);
    // Rebuilds the two user lists from line 0; they are replaced only when
    // the run finishes.
    TStructureRunEnd ScanClassFunc();
    bool InScanTree() const { return FInScanTree; }
    bool InScanClassFunc() const { return FInScanClassFunc; }

    // The line ScanTree is on. Moving it to Records().size() during a yield
    // ends the run (sreCutShort).
    int LineNoTr = 0;

    TUserNameList FPHPUserClassList;
    TUserNameList FPHPUserFuncList;

    // Hooks. FOnYield lets pending events run. FPassGeneration returns a
    // number that changes whenever a text pass starts (TScanner's
    // PassGeneration). FTerminated and FTreeSuspended are asked before
    // each line. Every hook may be empty.
    std::function<void()> FOnYield;
    std::function<std::uint32_t()> FPassGeneration;
    std::function<bool()> FTerminated;
    std::function<bool()> FTreeSuspended;
    int FPerProcessMessages = 100;

    const TStateArray& Records() const { return FRecords; }
    const TLineSource& Lines() const { return FLines; }
    const TKeywordLists* WordLists() const { return FLists; }

private:
    std::uint32_t Generation() const { return FPassGeneration ? FPassGeneration() : 0; }

    const TStateArray& FRecords;
    const TLineSource& FLines;
    const TKeywordLists* FLists = nullptr;
    bool FInScanTree = false;
    bool FInScanClassFunc = false;
};

// The text form of a scanner's results: tree.Dump(), then
// "C<TAB><line><TAB><name>" for every entry of FPHPUserClassList and
// "F<TAB><line><TAB><name>" for every entry of FPHPUserFuncList, in order.
QString DumpStructure(const TStructureTree& tree, const TStructureScanner& scanner);

} // namespace quillet
