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
#include "core/syntax/ScanCarry.h"
#include "core/syntax/ScanTypes.h"
#include "core/text/StringList.h"

#include <QString>

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quillet {

// Reaches into a scanner's pass from tests: puts it where a test needs it.
struct TScannerProbe;

// What Dump writes: dfTable, one line per record with numeric states
// ("<i> TAB <J>:<Pos>,... TAB <LevelPHP> TAB <LevelJS>"), as quillet-scan
// prints it; dfInline, each line's text with the state names written in
// front of the columns where they start ("«Normal»«PHPTag»<?php«PHP» ...
// ␍␊«Normal» [0 0]"), as the golden files hold it. Both end with the brace
// blocks, "B php ..." and "B js ...".
enum TDumpForm { dfTable, dfInline };

// The pass's carried state is a base, so the rules name its fields plainly
// and a restart sets them all at once.
class TScanner : private TScanCarry {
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

    // Prepares a pass from StartLine with what the passes before left at its
    // start: the state and levels of the previous line's record and the rest
    // of the carried state where the records do not suffice.
    void ResetScaner(int StartLine);
    void ScanText(TStateArray& StateAr);
    void SetScanStartLine(int LineN) { FScanFromLine = LineN <= 0 ? 0 : LineN - 1; }
    // Starts a pass at FScanFromLine or, inside the yield of a running pass,
    // moves that pass back to it.
    void GoScan();
    // What editing code does after a change from line changedLine on: the
    // records follow the line count and a pass starts one line above it.
    void RescanFrom(int changedLine) {
        SetLineCount(FLines.Count());
        SetScanStartLine(changedLine);
        GoScan();
    }
    int CurrentScanLineNo() const { return LineNo; }
    bool InScan() const { return FInScan; }
    void Terminate() { FTerminate = true; }
    bool Terminated() const { return FTerminate; }
    // Changes with every ResetScaner. A structure run in progress compares
    // it after each of its yields and ends when a pass has started since
    // (TStructureScanner::FPassGeneration).
    std::uint32_t PassGeneration() const { return FPassGeneration; }

    // A new mode takes effect with the next pass, which must start at line 0.
    TScanMode ScanMode() const { return FScanMode; }
    void SetScanMode(TScanMode mode) { FScanMode = mode; }
    // Lines between two yields of a pass (100).
    void SetPerProcessMessages(int lines) { FPerProcessMessages = lines; }

    // The line records, one per line plus one; valid up to the line the
    // pass has reached.
    const TStateArray& LineStates() const { return FLineStateAr; }
    TState GetStatePos(int X, int Y) const { return quillet::GetStatePos(FLineStateAr, X, Y); }
    // The state before the caret at column X of line Y, for completion.
    TDocPlaceInfo GetPlaceState(int X, int Y) const;
    // The valid brace blocks, in the order of their opening braces.
    std::span<const TCurlBlockRec> CurlBlocksPHP() const { return FCurlBlocksPHP.Blocks(); }
    std::span<const TCurlBlockRec> CurlBlocksJS() const { return FCurlBlocksJS.Blocks(); }
    // Bytes held by both languages' blocks, for the memory figures.
    std::size_t CurlBlockBytes() const {
        return FCurlBlocksPHP.AllocatedBytes() + FCurlBlocksJS.AllocatedBytes();
    }
    // The carried state where the pass stands, and where the records do not
    // suffice to restart at a line.
    const TScanCarry& Carry() const { return *this; }
    const TCarryTable& LineCarry() const { return FLineCarry; }

    void AddCurlPHP(int X, int Y, int Level, int Tp) { FCurlBlocksPHP.Add(X, Y, Level, Tp); }
    void AddCurlJS(int X, int Y, int Level, int Tp) { FCurlBlocksJS.Add(X, Y, Level, Tp); }
    void RescanCurlBlocksPHP(int S) { FCurlBlocksPHP.Rescan(S); }
    void RescanCurlBlocksJS(int S) { FCurlBlocksJS.Rescan(S); }

    // All records and brace blocks (ScanDump.cpp). An open block's end is
    // left over from before it was reopened and means nothing; it is written
    // as 0 0. The first form calls write with consecutive UTF-8 pieces of
    // some 64 KB, so a file of millions of entries needs no copy of it all.
    void Dump(TDumpForm form, const std::function<void(std::string_view)>& write) const;
    QString Dump(TDumpForm form) const;
    // Empty when the records fit the text after a finished pass.
    QString checkInvariants() const { return CheckStateInvariants(FLineStateAr, FLines); }

    // Hooks into the view. FOnYield processes pending events; FOnScanRequest
    // starts the one-shot repaint if it is not running; FOnPassEnd repaints
    // and restarts the waits of the structure scans.
    std::function<void()> FOnYield;
    std::function<void()> FOnScanRequest;
    std::function<void()> FOnPassEnd;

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
        if (!FLineStateAr.TryAppend(LineNo, LinePos, col, s, FBigStringPartLen))
            AddState(FLineStateAr, LineNo, s, LinePos, col, FBigStringPartLen);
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
    // A record the pass enters: its levels are written at its line's end;
    // the record after the last line has none and keeps 0, whatever a pass
    // over a longer text left there.
    static void OpenRecord(TStateArray& records, int y) { records.SetLevels(y, 0, 0); }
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

    friend struct TScannerProbe;

    const TStringList& FLines;
    TStateArray FLineStateAr;
    TCarryTable FLineCarry;
    TScanMode FScanMode = smPHP;
    int FScanFromLine = 0;
    bool FInScan = false;
    bool FTerminate = false;
    // The pass's position: the line, the next free entry of its record and
    // the column counter (the current character is at gi - 1).
    int LineNo = 0;
    int LinePos = 0;
    int gi = 2;
    const QChar* FLine = nullptr;
    int FLineLen = 0;
    int gSLen = 0;
    int FBigStringPartLen = 512;
    int FPerProcessMessages = 100;
    int FIndex = 0;
    std::uint32_t FPassGeneration = 0;
    // Off: every character goes through the rules one by one. The records
    // are the same either way; tests compare the two.
    bool FSkipInert = true;

    TCurlBlocks FCurlBlocksPHP;
    TCurlBlocks FCurlBlocksJS;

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
