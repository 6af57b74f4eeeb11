// Documents for the completion and help tests, written on one line: "|"
// between lines, "^" for the caret and, before it, "~" for each column the
// caret stands past the line end ("  |~~^": an empty second line with the
// caret at column 3). The model is scanned in the given mode and rescanned
// after every change, as the editor does.
#pragma once

#include "core/editor/EditFixture.h"
#include "core/syntax/KeywordLists.h"

namespace quillet {

struct TScanningHost : TRecordingHost {
    TEditorModel* Model = nullptr;
    void TextChanged(int fromLine) override {
        TRecordingHost::TextChanged(fromLine);
        TScanner& s = Model->FScanner;
        s.SetLineCount(Model->GetLineCount());
        s.SetScanStartLine(fromLine);
        s.GoScan();
    }
};

struct TAssistDoc {
    TEditorModel Model;
    TScanningHost Host;

    TAssistDoc(const QString& marked, TScanMode mode) {
        Host.Model = &Model;
        Model.SetHost(&Host);
        TScanner& s = Model.FScanner;
        s.AssignScanList(WordBoxInit());
        s.SetScanMode(mode);
        QStringList lines = marked.split(u'|');
        TPos caret{1, 0};
        for (int y = 0; y < lines.size(); ++y) {
            const qsizetype at = lines[y].indexOf(u'^');
            if (at < 0)
                continue;
            // Each "~" is a column of its own, so the caret column is the
            // marker's index + 1 either way.
            lines[y].remove(u'^');
            lines[y].remove(u'~');
            caret = TPos{int(at) + 1, y};
        }
        Model.LoadLines(lines);
        Model.SetCursor(caret.X, caret.Y);
        Model.HideSelection();
        s.PrepareForLoad();
        s.GoScan();
    }

    // The document in the same notation.
    QString Marked() const {
        QStringList lines;
        const TPos c = Model.CaretPos();
        for (int y = 0; y < Model.GetLineCount(); ++y) {
            QString line = Model.Line(y).toString();
            if (y == c.Y) {
                const int len = int(line.size());
                if (c.X > len + 1)
                    line += QString(c.X - 1 - len, u'~') + u'^';
                else
                    line.insert(c.X - 1, u'^');
            }
            lines << line;
        }
        return lines.join(u'|');
    }
};

} // namespace quillet
