// Shared by the editing tests: a host that records what the model asks of
// the view and can hold the scanner gate, and readable failure output.
#pragma once

#include "core/editor/EditorModel.h"

#include <QtTest>

#include <climits>

namespace quillet {

inline char* toString(const TPos& p) {
    return QTest::toString(QStringLiteral("(%1,%2)").arg(p.X).arg(p.Y));
}

struct TRecordingHost : TEditHost {
    // The scan pass's current line; lines below it are not yet reached.
    int scanLine = INT_MAX;
    QList<int> rescans;
    int modifyCalls = 0;
    int selectionOff = 0;
    bool canUndo = false;
    bool canRedo = false;

    bool CanEditLine(int y) const override { return scanLine >= y; }
    void TextChanged(int fromLine) override { rescans.append(fromLine); }
    void ModifyCommands() override {
        ++modifyCalls;
        canUndo = true;
        canRedo = false;
    }
    void SelectionCommands(bool enabled) override {
        if (!enabled)
            ++selectionOff;
    }
    void UndoRedoCommands(bool undo, bool redo) override {
        canUndo = undo;
        canRedo = redo;
    }
};

// The document's lines, one string each.
inline QStringList AllLines(const TEditorModel& m) {
    QStringList lines;
    for (int y = 0; y < m.GetLineCount(); ++y)
        lines.append(m.Line(y).toString());
    return lines;
}

// The document's lines joined with "|" for one-line comparisons.
inline QString Lines(const TEditorModel& m) {
    QString s;
    for (int y = 0; y < m.GetLineCount(); ++y) {
        if (y > 0)
            s += u'|';
        s += m.Line(y).toString();
    }
    return s;
}

inline void Load(TEditorModel& m, const QString& lines, TPos caret = TPos{}) {
    m.LoadLines(lines.split(u'|'));
    m.SetCursor(caret.X, caret.Y);
    m.HideSelection();
}

} // namespace quillet
