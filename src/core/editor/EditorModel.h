// The model behind one editor control: the lines, caret, selection and the
// document's identity and state. It knows nothing of widgets; whatever the
// view must do in answer (enable commands, repaint, scroll) goes through
// TEditHost, which the widget implements.
#pragma once

#include "core/editor/Position.h"
#include "core/text/StringList.h"

#include <QString>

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

private:
    TEditHost FNoHost;
    TEditHost* FHost = &FNoHost;
    bool FModified = false;
};

// A name that may stand for a PHP class or function: a letter or "_" first,
// then letters, digits 0-9 or "_".
bool IsCorrectIdent(const QString& ident);

} // namespace quillet
