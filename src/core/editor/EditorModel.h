// The model behind one editor control: the lines, caret, selection and the
// document's identity and state. It knows nothing of widgets; whatever the
// view must do in answer (enable commands, repaint, scroll) goes through
// TEditHost, which the widget implements.
#pragma once

#include "core/editor/Position.h"
#include "core/editor/Undo.h"
#include "core/syntax/Scanner.h"
#include "core/syntax/StructureWork.h"
#include "core/syntax/WordChars.h" // IsCorrectIdent
#include "core/text/DocumentFile.h"
#include "core/text/StringList.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <limits>
#include <optional>

namespace quillet {

class TTextMatcher;

// What the model asks of the view. Every hook has a do-nothing default so a
// headless model (tests, benchmarks) needs no host at all.
class TEditHost {
public:
    virtual ~TEditHost() = default;
    // The text changed: enable Undo, Save and Save All, disable Redo.
    virtual void ModifyCommands() {}
    // Cut, Copy and Delete follow whether text is selected.
    virtual void SelectionCommands(bool /*enabled*/) {}
    // The longest line changed: the horizontal scroll range follows it.
    virtual void MaxLineLenChanged(int /*length*/) {}

    // The text changed from line `fromLine` on: the line-state records
    // follow the line count (count + 1), the scan start line is set to
    // fromLine (the scan restarts one line above it) and the scan starts.
    virtual void TextChanged(int /*fromLine*/) {}
    // The scanner gate: has the running scan pass reached line y (its
    // current line is not below y)? Edits wait while it has not.
    virtual bool CanEditLine(int /*y*/) const { return true; }
    // Scroll so that the caret is visible, vertically and horizontally.
    virtual void ScrollCaretIntoView() {}
    // After undo and redo: each command follows whether its stack holds
    // anything.
    virtual void UndoRedoCommands(bool /*canUndo*/, bool /*canRedo*/) {}
    // Enable Save and Save All (undo and redo mark the document modified
    // without going through Modify).
    virtual void SaveCommands() {}
};

// What a caret key does; the widget maps keys (and Ctrl) onto these.
enum TCaretMove {
    cmLeft,
    cmRight,
    cmUp,
    cmDown,
    cmLineStart, // Home
    cmLineEnd,   // End
    cmDocStart,  // Ctrl+Home
    cmDocEnd,    // Ctrl+End
    cmPageUp,
    cmPageDown
};

class TEditorModel {
    // The lines. Only the model writes them; readers take one line at a time
    // through Line(). Declared first: the scanner below reads them.
    TStringList FStringList;

public:
    TEditorModel();

    void SetHost(TEditHost* host) { FHost = host ? host : &FNoHost; }

    // Identity and state.
    int FID = -1;
    QString FDocPath;
    TDocState FDocState = dsNew;
    bool FTerminate = false;

    // The syntax scanner of these lines. When it runs is the host's choice
    // (TextChanged), since a pass yields to the host's event loop.
    TScanner FScanner{FStringList};
    // The structure scanner over the records of FScanner, with the tree its
    // runs fill and their waits; when it runs is the view's choice too.
    TStructureWork FStructure{FScanner, FStringList};

    // ---- The text, read side. A line is lent as a view that stays valid
    // until the next change of the text.
    int GetLineCount() const { return FStringList.Count(); }
    TLineText Line(int y) const { return FStringList[y]; }
    QChar CharAt(int y, qsizetype x) const { return FStringList.At(y, x); }
    int LineLength(int y) const { return FStringList.Length(y); }
    // The storage of the lines, for the memory figures.
    const TLineBuffer& LineStorage() const { return FStringList; }
    // The length of the longest line, current after every command.
    int MaxLineLength() const { return FMaxLineLength; }
    // The encoding name shown to the user and used by the next save.
    const QString& EncodingStr() const { return FStringList.EncodingStr; }

    // ---- Loading and saving (LineStore.cpp). A load replaces the whole
    // text; its caller runs the full scan pass itself, so the host is told
    // nothing but the longest line. The caret goes to (1, 0), the selection
    // goes.
    // The lines, at least one (an empty list gives one empty line).
    void LoadLines(const QStringList& lines);
    void LoadLines(TLineBuffer&& lines);
    // Raises EFileError when the file cannot be read, ELoadStopped when
    // progress stopped it; the text stays then.
    void LoadFromFile(const QString& fileName, const TLoadProgress& progress = {});
    // Raises EFileError and leaves the old file intact when that fails.
    void SaveToFile(const QString& fileName) const;
    // Sets the encoding of the next save; the text stays. False for a name
    // that is not one of the five.
    bool TransCode(const QString& encoding);

    QString GetDocPath() const { return FDocPath; }
    void SetDocPath(const QString& path) { FDocPath = path; }
    TDocState GetDocState() const { return FDocState; }
    void SetDocState(TDocState state) { FDocState = state; }

    bool Modified() const { return FModified; }
    // Called by every change of the text: marks the document modified,
    // empties the redo stack and lets the view enable Undo and Save.
    void Modify();
    void CommitModify() { FModified = false; }
    void Terminate() { FTerminate = true; }

    // ---- Caret and selection (Caret.cpp). The caret line always names an
    // existing line; its column is at least 1.
    TPos CaretPos() const { return FCaretPos; }
    TSelRange SelectedRange() const { return FSelectedRange; }
    // A mouse selection is being made (from press to release).
    bool StartSelected() const { return FStartSelected; }

    // Moves the caret without touching the selection. The column is taken as
    // given; a line past the end falls back to the line count - 2 (or stays
    // where it was on a one-line document).
    void SetCursor(int x, int y);
    void SetSelection(TPos from, TPos to);
    void HideSelection();
    bool TextSelected() const { return !FSelectedRange.IsEmpty(); }
    void SelectAll();

    // A caret key. With extend (Shift) the selection end follows the caret
    // from the anchor; without it the arrow keys drop the selection. Page Up
    // and Page Down move by pageLines when the view, whose first line is
    // firstVisible, can scroll by a page: the result is the number of lines
    // the view must scroll then (negative: up), else 0.
    int MoveCaret(TCaretMove move, bool extend, int firstVisible = 0, int pageLines = 1);
    // Shift pressed while a mouse selection has selected nothing yet: the
    // selection starts at the caret.
    void ShiftPressed();
    // The left button pressed at (x, y): the caret goes there, limited to
    // the text; a mouse selection starts, from the anchor with extend
    // (Shift), else from the caret.
    void MousePress(TPos at, bool extend);
    // The press of a double click: the caret goes to the end of the word
    // that SelectWordAtCaret selected.
    void MousePressAfterDoubleClick();
    // The mouse dragged to (x, y) with the button down.
    void MouseDrag(TPos at);
    void MouseRelease();
    // A double click: the word at the caret (letters, digits 0-9, "_"), else
    // the nearest one left of it, else the first right of it, else the whole
    // line; nothing on an empty line.
    void SelectWordAtCaret();
    // Pulls the caret line into [first, last] when the view scrolled it out;
    // the column and the selection stay.
    void KeepCaretInLines(int first, int last);

    QString GetSelectedText() const;
    QString TextSelectedForFind() const;
    QChar GetCaretChar() const;
    QString GetPref() const;

    // ---- Editing (Editing.cpp). Text crossing lines separates them with
    // CR LF. The clipboard belongs to the widget: the model takes and returns
    // its text. Commands behind the scanner gate do nothing while the scan
    // pass has not reached their line. Each command ends with one EndEdit:
    // one rescan from the first changed line, whatever it changed.

    // The two public gateways for block changes. Both leave the rescan to
    // their caller (AfterTextChange). InsertTextBlock pads a short line with
    // blanks up to column x first; the caret ends after the inserted text.
    void InsertTextBlock(QString text, int y, int x);
    // Positions in either order; columns past a line's end count as its end.
    // Returns the removed text; the caret goes to the earlier position.
    QString DeleteTextBlock(TPos beginPos, TPos endPos);

    // Removes the selection and records it; the view does not move.
    void DeleteSelection();
    // DeleteSelection with the follow-up.
    void DeleteText();
    // The "Delete" command.
    void DeleteTx();
    QString CopyToClipBoard() const { return GetSelectedText(); }
    // Inserts the clipboard's text at the caret and records it; text past
    // the line end records the padding blanks with it.
    void CopyFromClipBoard(const QString& clipText);
    // CopyFromClipBoard with the follow-up.
    void InsertText(const QString& clipText);
    // The "Paste" command: replaces the selection, if any.
    void Paste(const QString& clipText);
    // The text for the clipboard, or nothing when the scanner gate held the
    // command back (the clipboard then stays as it was).
    std::optional<QString> Cut();
    // Indent or unindent the selected lines by two blanks (one, for a line
    // with a single leading blank); one replace action for the block.
    void ShiftBlockRight();
    void ShiftBlockLeft();

    // The follow-up for changes made through the public gateways: the host
    // rescans once from fromLine or from the first changed line, whichever
    // is smaller, and, unless told otherwise, scrolls the caret into view.
    void AfterTextChange(int fromLine, bool scrollToCaret = true);
    bool CanEditLine(int y) const { return FHost->CanEditLine(y); }

    // ---- Completion (WordInsert.cpp). Replaces the PrefLen characters
    // before the caret (none without Replace) and, with Suffix, the rest of
    // the word right of it (see InsertWordEnd) by Word, as one replace step
    // of the undo stack, and puts the caret after Word; the selection goes.
    // A caret past the line end first fills the gap with blanks, which the
    // step records with Word. Nothing while the scanner gate holds the line.
    void InsertWord(const QString& Word, int PrefLen, bool Replace, bool Suffix);

    // ---- Keystrokes (Typing.cpp): the model side of the key handling, so
    // the widget only translates events. Each records its undo run.

    // A character message: every one marks the document modified, replaces a
    // selection, and inserts the character if IsCharPrint (a Tab as two
    // blanks), padding the line with blanks up to the caret first.
    void TypeChar(QChar key);
    // TypeChar for each character, with CR as Enter followed by its
    // character message, as the keyboard delivers them.
    void TypeChars(const QString& text);
    // Enter: split the line at the caret and indent the new line.
    void TypeEnter();
    // Backspace: the selection, the character left of the caret, or the line
    // break at column 1.
    void TypeBackspace();
    // The Delete key without a selection: the character right of the caret,
    // or the line break at the line end.
    void DeleteChar();

    // ---- Undo and redo (Undo.cpp).
    const TActionStack& UndoStack() const { return FUndoStack; }
    const TActionStack& RedoStack() const { return FRedoStack; }
    int GetUndoCount() const { return int(FUndoStack.size()); }
    int GetRedoCount() const { return int(FRedoStack.size()); }
    // Pushes a complete action, ends any open run and empties the redo stack.
    void ActionAdd(TActionType aType, TPos beginPos, TPos endPos, const QString& text,
                   const QString& replText = QString(), bool rBlock = false,
                   std::unique_ptr<TReplaceRec> ref = nullptr);
    // One typed character at charPos; for a line break (CR) sp is the
    // indentation put into the new line.
    void BeginKeyChanged(QChar ch, TPos charPos, const QString& sp = QString());
    // One Backspace removing ch left of charPos; #8 for the line break.
    void BeginBkSpaceChanged(QChar ch, TPos charPos);
    // One Delete removing ch right of charPos, or the line break.
    void BeginDelChanged(QChar ch, TPos charPos, bool isReturn);
    // Ends the open run, if any: the next keystroke starts a new action.
    void EndUndoRuns();
    // Moves the top action of one stack, with its chain, onto the other; the
    // caller removes the emptied top of the source.
    void SwapUR(TURType urType);
    // The "Undo" and "Redo" commands: clear the selection, reverse or repeat
    // the newest action, and set the commands from the stack lengths. Both
    // wait until the scan pass has gone past the action's first line.
    void Undo();
    void Redo();

    // ---- Search (Search.cpp). Line by line: an occurrence never spans a
    // line break and no search wraps around. An empty search text returns
    // false or 0 at once and touches nothing. Tabs in a search or
    // replacement text count as two blanks. A hit is selected through
    // SetSelection (the caret at its end point) and scrolled into view.

    // With fromCursor a forward search starts at the caret (an occurrence
    // right at it is found) and a backward one takes only occurrences that
    // end before it; without, the whole text. A state filter other than
    // NoStateFilter, given with caseSens and fromCursor, turns it into the
    // name search's stepping through the occurrences CalcAll counts: forward
    // the first at or after the caret, backward the last ending before it.
    bool Find(int findState, const QString& str, bool fromCursor, bool caseSens, bool findForward);
    // The non-overlapping occurrences in the range Find would search.
    int CalcFind(const QString& str, bool fromCursor, bool caseSens, bool findForward) const;
    // Replaces the hit Find would select and selects the replacement. 1 for
    // a search text, found or not, else 0; the document is marked modified
    // either way.
    int Replace(const QString& str, const QString& replaceText, bool findForward, bool fromCursor,
                bool caseSens);
    // Replaces every non-overlapping occurrence in the range (backward from
    // the cursor: before the caret), one undo step for all; the replacement
    // is never searched again. The caret and the selection stay. Returns
    // the number of replacements; the document is marked modified either way.
    int ReplaceAll(const QString& str, const QString& replaceText, bool findForward,
                   bool fromCursor, bool caseSens);

    // The name search of the structure tree: names in the scanner state the
    // tree found them in, not followed by an identifier character
    // (NameAccepted). FindAndSelectAll switches the highlight of the name on
    // (until the next key or mouse press in the text) and searches nothing.
    void FindAndSelectAll(const QString& str, TState findState);
    // Selects the first counting occurrence in the text.
    bool FindFirst(TState findState, const QString& str);
    // The counting occurrences in the whole text: the ones highlighted.
    int CalcAll(TState findState, const QString& str) const;
    bool FFindTreeItem = false;
    QString FFindTreeStr;
    TState FFindTreeState = ScanNull;

private:
    TEditHost FNoHost;
    TEditHost* FHost = &FNoHost;
    bool FModified = false;
    int FMaxLineLength = 0;

    // Caret and selection: Anchor is where the selection began, End where
    // the caret is; FStartSelected while a mouse selection is being made.
    TPos FCaretPos;
    TSelRange FSelectedRange;
    bool FStartSelected = false;

    // Undo and redo stacks and the open keystroke run: its span and its text
    // (a Backspace or Delete run collects its characters backwards).
    TActionStack FUndoStack;
    TActionStack FRedoStack;
    bool FKeyChanged = false;
    bool FBkChanged = false;
    bool FDelChanged = false;
    TPos FKeyChgBeginPos;
    TPos FKeyChgEndPos;
    QString FBkText;

    // ---- The line primitives (LineStore.cpp). Every change of the lines
    // goes through these three: each lowers the changed-from watermark and
    // keeps the longest line current, so no command can forget either.
    // Lines [first, first + count) give way to `with` (insert, remove,
    // split and join lines).
    void ReplaceLines(int first, int count, const QStringList& with);
    // Characters from column x (count of them) of line y give way to `with`;
    // x is at most the line length + 1.
    void ReplaceInLine(int y, int x, int count, QStringView with);
    // Line y becomes `text`, built once (TLineSplicer) however many changes
    // it holds.
    void SetLine(int y, QStringView text);
    // Pads line y with blanks up to x - 1 characters.
    void PadLineTo(int y, int x);
    // Lowers the watermark to a line that a command's rule rescans from
    // whether or not its text changed (the line above an Enter, say).
    void MarkChangedFrom(int y) { FChangedFrom = std::min(FChangedFrom, y); }
    // Ends a command: recounts the longest line if a change may have
    // shortened it, asks the host to rescan once from the watermark and
    // scrolls the caret into view. Nothing when nothing was marked.
    void EndEdit(bool scrollToCaret = true);
    void RecountLongest();
    // The length of the longest of lines [first, first + count).
    int LongestIn(int first, int count) const;
    // After a load: nothing pending, the longest line counted.
    void Loaded();
    // A line of oldLength characters gave way to lines at most newLongest
    // long: the longest line follows.
    void LongestAfter(int oldLongest, int newLongest);

    static constexpr int kUnchanged = std::numeric_limits<int>::max();
    // The first line changed since the last EndEdit, or a line above it.
    int FChangedFrom = kUnchanged;
    // A change may have shortened the longest line: EndEdit recounts.
    bool FLongestMayShrink = false;

    TActionRec& OpenRun(bool& flag, bool continues, TPos charPos);
    void WriteRun(TActionRec& a, TActionType aType) const;
    void Replay(TURType urType);
    TPos ClampToText(TPos p) const;
    void ClampSelection();
    bool ApplyReplace(const TActionRec& action, TURType urType);
    std::optional<TPos> FindText(const TTextMatcher& matcher, bool fromCursor, bool forward) const;
    std::optional<TPos> FindName(TState state, const QString& name, bool forward) const;
    // The scanner's record of line y, or an empty one when there is none
    // yet.
    TStateRec StateRecOf(int y) const;
    void SelectHit(TPos at, int length, bool forward);
    void ShiftBlock(bool right);
};

// The column after the word that starts at column x: the first column at or
// after x whose character is not a letter, "-" or "_", or the line end.
int InsertWordEnd(QStringView line, int x);

// Whether a typed character enters the text: letters, Tab, the codes 32 to
// 64, 91 to 96, 123 to 126, and 185.
bool IsCharPrint(QChar key);

// Clipboard text as the editor takes it: every tab as two blanks, every line
// break (CR LF, LF or a lone CR) as CR LF.
QString NormaliseClipText(const QString& text);

} // namespace quillet
