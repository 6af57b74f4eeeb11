// The incremental syntax scanner of one editor: it walks the lines from a
// start line to the end of the text, cuts every line into runs of states
// (FLineStateAr) and pairs the braces of PHP and JavaScript code. It runs on
// the caller's thread and yields every FPerProcessMessages lines through
// FOnYield; inside that yield the text may be edited (the model then calls
// SetScanStartLine and GoScan, which moves the running pass back) or the
// editor closed (Terminate ends the pass at the next line).
#pragma once

#include "core/syntax/CurlBlocks.h"
#include "core/syntax/KeywordLists.h"
#include "core/syntax/ScanTypes.h"
#include "core/text/StringList.h"

#include <QString>

#include <functional>
#include <string>

namespace quillet {

class TScanner {
public:
    explicit TScanner(const TStringList& lines);

    // The eleven shared lists the rules consult; the scanner never owns them.
    void AssignScanList(const TWordList& lsPHPReservList, const TWordList& lsPHPFuncList,
                        const TWordList& lsHtmlTagList, const TWordList& lsHtmlAttrList,
                        const TWordList& lsHtmlMethodsList, const TWordList& lsJSObjectList,
                        const TWordList& lsJSMethodsList, const TWordList& lsJSPropList,
                        const TWordList& lsJSReservList, const TWordList& lsCSSAttrList,
                        const TWordList& lsCSSValList);
    void AssignScanList(const TKeywordLists& lists);

    // One record per line plus one; call after every change of the line
    // count, before SetScanStartLine and GoScan. New records are empty.
    void SetLineCount(int count);
    // What the loader does before its first pass: every record gets a
    // capacity of 10 and Max 0, and the next pass starts at line 0.
    void PrepareForLoad();

    void ResetScaner(int StartLine);
    void ScanText(TStateArray& StateAr);
    void SetScanStartLine(int LineN) { FScanFromLine = LineN <= 0 ? 0 : LineN - 1; }
    // Starts a pass at FScanFromLine or, inside the yield of a running pass,
    // moves that pass back to it.
    void GoScan();
    int CurrentScanLineNo() const { return LineNo; }
    void Terminate() { FTerminate = true; }
    // Changes with every ResetScaner. A structure run in progress compares
    // it after each of its yields and ends when a pass has started since
    // (TStructureScanner::FPassGeneration).
    std::uint32_t PassGeneration() const { return FPassGeneration; }

    TState GetStatePos(int X, int Y) const { return quillet::GetStatePos(FLineStateAr, X, Y); }
    // The state before the caret at column X of line Y, for completion.
    TDocPlaceInfo GetPlaceState(int X, int Y) const;

    void AddCurlPHP(int X, int Y, int Level, int Tp) {
        AddCurl(FCurlBlockArrayPHP, FNewCurlPosPHP, X, Y, Level, Tp);
    }
    void AddCurlJS(int X, int Y, int Level, int Tp) {
        AddCurl(FCurlBlockArrayJS, FNewCurlPosJS, X, Y, Level, Tp);
    }
    void RescanCurlBlocksPHP(int S) { RescanCurlBlocks(FCurlBlockArrayPHP, FNewCurlPosPHP, S); }
    void RescanCurlBlocksJS(int S) { RescanCurlBlocks(FCurlBlockArrayJS, FNewCurlPosJS, S); }

    // Readable form of all records and brace blocks, for tests and tools.
    QString Dump() const;
    // Empty when the records fit the text after a finished pass.
    QString checkInvariants() const { return CheckStateInvariants(FLineStateAr, FLines); }

    // Hooks into the view. FOnYield processes pending events; FOnScanRequest
    // starts the one-shot repaint if it is not running; FOnPassEnd repaints
    // and restarts the waits of the structure scans.
    std::function<void()> FOnYield;
    std::function<void()> FOnScanRequest;
    std::function<void()> FOnPassEnd;

    // Scanner state; readers may look, only ResetScaner and the pass write.
    TStateArray FLineStateAr;
    TScanMode FScanMode = smPHP;
    int FScanFromLine = 0;
    bool InScan = false;
    int LineNo = 0;
    int LinePos = 0;
    int gi = 2;
    std::u16string CurWord;
    bool Next = true;
    TState State = ScanNormal;
    TState ReturnState = ScanNull;
    int FLevelPHP = 0;
    int FLevelJS = 0;
    int FBigStringPartLen = 512;
    int FPerProcessMessages = 100;
    bool FTerminate = false;
    int FIndex = 0;
    // Off: every character goes through the rules one by one. The records
    // are the same either way; tests compare the two.
    bool FSkipInert = true;

    TCurlBlockArray FCurlBlockArrayPHP;
    int FNewCurlPosPHP = 0;
    TCurlBlockArray FCurlBlockArrayJS;
    int FNewCurlPosJS = 0;

private:
    // gS is the current line followed by CR LF, seen through a pointer into
    // the line's own storage instead of a copy; gSLen is 0 when emptied.
    // Looks CurWord up with its case-sensitive hash when the list compares
    // with case, so one hash serves every such list.
    bool FindWord(const TWordList* list, std::uint32_t caseSensitiveHash) {
        return list->Find(Word(), list->CaseSensitive() ? caseSensitiveHash : list->Hash(Word()),
                          FIndex);
    }
    QStringView Word() const { return QStringView(CurWord.data(), qsizetype(CurWord.size())); }
    char16_t At(int col) const {
        if (unsigned(col - 1) < unsigned(FLineLen))
            return FLine[col - 1].unicode();
        if (col == FLineLen + 1 && gSLen > 0)
            return u'\r';
        if (col == FLineLen + 2 && gSLen > 0)
            return u'\n';
        return u' ';
    }
    bool MatchAt(int col, const char* lit, int len) const;
    bool MatchAtNoCase(int col, const char* lit, int len) const;
    bool HeaderAt(int p) const; // "<!" and an ASCII letter
    void Mark(TState s, int col) {
        // AddState's common case inline: room left and no filler needed.
        TStateRec& r = FLineStateAr[size_t(LineNo)];
        if (LinePos > 0 && LinePos + 5 <= r.Capacity() &&
            col - r.J(LinePos - 1) <= FBigStringPartLen) {
            r.SetEntry(LinePos, col, s);
            r.Max = LinePos;
        } else {
            AddState(FLineStateAr, LineNo, s, LinePos, col, FBigStringPartLen);
        }
        ++LinePos;
    }
    // The open-tag test is made at every character of most states; only a
    // "<?" can start a tag.
    bool PHPIsland(int p) {
        return FScanMode == smPHP && At(p) == u'<' && At(p + 1) == u'?' && EnterPHP(p);
    }
    // Appends the name from column a up to the next delimiter to CurWord and
    // returns that delimiter's column.
    int ReadTagName(int a);
    TState ModeStartState() const;
    // "</" at p: reads the tag name and, when it is name in any letter case,
    // marks the closing style or script tag and enters its inside.
    bool CloseBodyTag(int p, QStringView name, TState tag, TState close);
    // "{", "}", "(" or ")" in PHP or script code: depth, brace block, marks.
    bool MarkBracket(int p, char16_t c, bool php);
    void ScanChar(int p, char16_t c, char16_t n);
    // From column p of the line's text: the first column whose character
    // the running state's rules must read (ScanSkip.cpp).
    int SkipInert(int p);

    // PHP (ScanPHP.cpp)
    bool EnterPHP(int p);
    void PHPFlush(int p);
    void ScanPHPChar(int p, char16_t c, char16_t n);
    void ScanPHPString(int p, char16_t c, char16_t n, char16_t quote);
    void ScanVarChar(int p, char16_t c);
    // HTML and XML (ScanHTML.cpp)
    void AttrFlush(int p, TState inTag);
    bool CommentOrHeader(int p);
    void ScanNormalChar(int p, char16_t c, char16_t n);
    void ScanInTagChar(int p, char16_t c, char16_t n, TState inTag, TState tag, TState body,
                       TState dblQ, TState singQ);
    void ScanXMLChar(int p, char16_t c, char16_t n);
    // Closing tags, quoted values, comments and declarations.
    void ScanMarkupChar(int p, char16_t c);
    // CSS (ScanCSS.cpp)
    void CSSFlush(int p, bool atDelimiter);
    void ScanCSSBodyChar(int p, char16_t c, char16_t n);
    // JavaScript (ScanJS.cpp)
    void JSFlush(int p);
    void ScanJSBodyChar(int p, char16_t c, char16_t n);
    void ScanJSStringChar(int p, char16_t c, char16_t n, char16_t quote);

    const TStringList& FLines;
    const QChar* FLine = nullptr;
    int FLineLen = 0;
    int gSLen = 0;
    bool FFirstVarChar = false;
    std::uint32_t FPassGeneration = 0;

    const TWordList* FPHPReservList = nullptr;
    const TWordList* FPHPFuncList = nullptr;
    const TWordList* FHtmlTagList = nullptr;
    const TWordList* FHtmlAttrList = nullptr;
    const TWordList* FHtmlMethodsList = nullptr;
    const TWordList* FJSObjectList = nullptr;
    const TWordList* FJSMethodsList = nullptr;
    const TWordList* FJSPropList = nullptr;
    const TWordList* FJSReservList = nullptr;
    const TWordList* FCSSAttrList = nullptr;
    const TWordList* FCSSValList = nullptr;
    TWordList FNoWords;
};

} // namespace quillet
