// The model behind one editor control: the lines, caret, selection and the
// document's identity and state. It knows nothing of widgets; whatever the
// view must do in answer (enable commands, repaint, scroll) goes through
// TEditHost, which the widget implements.
#pragma once

#include "core/editor/Position.h"
#include "core/editor/Undo.h"
#include "core/syntax/Scanner.h"
#include "core/text/StringList.h"

#include <QString>

#include <optional>

namespace quillet {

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

class TEditorModel {
public:
    TEditorModel();

    void SetHost(TEditHost* host) { FHost = host ? host : &FNoHost; }

    // Identity and state.
    int FID = -1;
    QString FDocPath;
    TDocState FDocState = dsNew;
    bool FTerminate = false;

    // Text.
    TStringList FStringList;
    int FMaxLineLength = 0;

    // The syntax scanner of these lines. When it runs is the host's choice
    // (TextChanged), since a pass yields to the host's event loop.
    TScanner FScanner{FStringList};

    // Caret and selection. The caret line always names an existing line.
    TPos FCaretPos;
    TSelRange FSelectedRange;
    bool FStartSelected = false;

    int GetLineCount() const { return FStringList.Count(); }
    const QString& Line(int y) const { return FStringList[y]; }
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

    // Moves the caret without touching the selection. The column is taken as
    // given; a line past the end falls back to the line count - 2 (or stays
    // where it was on a one-line document).
    void SetCursor(int x, int y);
    void SetSelection(TPos from, TPos to);
    void HideSelection();
    bool TextSelected() const { return !FSelectedRange.IsEmpty(); }
    void SelectAll();

    QString GetSelectedText() const;
    QString TextSelectedForFind() const;
    QChar GetCaretChar() const;
    QString GetPref() const;

    void CheckMaxLineLen(const QString& s);
    void ScanMaxLineLen();

    // ---- Editing (Editing.cpp). Text crossing lines separates them with
    // CR LF. The clipboard belongs to the widget: the model takes and returns
    // its text. Commands behind the scanner gate do nothing while the scan
    // pass has not reached their line.

    // The two gateways through which every change of the lines goes. Both
    // leave the rescan to their caller. InsertTextBlock pads a short line with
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

    // The common follow-up after a change: the longest line, the scanner
    // (from scanFromLine) and, unless told otherwise, the caret into view.
    void AfterTextChange(int scanFromLine, bool scrollToCaret = true);
    bool CanEditLine(int y) const { return FHost->CanEditLine(y); }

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
    TActionStack FUndoStack;
    TActionStack FRedoStack;
    // An open typing, Backspace or Delete run; its span and its text (a
    // Backspace or Delete run collects its characters backwards).
    bool FKeyChanged = false;
    bool FBkChanged = false;
    bool FDelChanged = false;
    TPos FKeyChgBeginPos;
    TPos FKeyChgEndPos;
    QString FBkText;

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

private:
    TEditHost FNoHost;
    TEditHost* FHost = &FNoHost;
    bool FModified = false;

    TActionRec& OpenRun(bool& flag, bool continues, TPos charPos);
    void WriteRun(TActionRec& a, TActionType aType) const;
    void Replay(TURType urType);
    TPos ClampToText(TPos p) const;
    void EditLines(int first, int count, const QStringList& with);
    void PadLineTo(int y, int x);
    void ApplyReplace(const TActionRec& action, TURType urType);
    void FinishUndoRedo(int scanFromLine, bool scroll);
    void ShiftBlock(bool right);

    // Set by every edit that may shorten a line, so that the follow-up
    // recounts the longest line only then (insertions raise it directly).
    bool FLongestMayShrink = false;
    // A single line lost characters: only the longest one matters.
    void LineShrank(int oldLength) {
        if (oldLength >= FMaxLineLength)
            FLongestMayShrink = true;
    }
};

// A name that may stand for a PHP class or function: a letter or "_" first,
// then letters, digits 0-9 or "_".
bool IsCorrectIdent(const QString& ident);

// Whether a typed character enters the text: letters, Tab, the codes 32 to
// 64, 91 to 96, 123 to 126, and 185.
bool IsCharPrint(QChar key);

// Clipboard text as the editor takes it: every tab as two blanks, every line
// break (CR LF, LF or a lone CR) as CR LF.
QString NormaliseClipText(const QString& text);

} // namespace quillet
