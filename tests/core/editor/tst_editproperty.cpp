// Undo everything gives back the original text, redo everything the edited
// text, after a long random mix of every kind of edit (fixed seeds, so a
// failure repeats). The edits include carets and selections past line ends
// and lines with leading blanks, where padding and shifts can go wrong.
// After every step the longest line is right and the host was asked to
// rescan from the first changed line or above, at most once per command.
#include "EditFixture.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace quillet;

namespace {

// The first line that differs, -1 when none does.
int FirstChangedLine(const QStringList& before, const QStringList& after) {
    const qsizetype n = std::min(before.size(), after.size());
    for (qsizetype y = 0; y < n; ++y)
        if (before[y] != after[y])
            return int(y);
    return before.size() == after.size() ? -1 : int(n);
}

int Longest(const TEditorModel& m) {
    int n = 0;
    for (int y = 0; y < m.GetLineCount(); ++y)
        n = std::max(n, int(m.Line(y).size()));
    return n;
}

class TRandomEditor {
public:
    TRandomEditor(TEditorModel& m, quint32 seed) : FModel(m), FRandom(seed) {}

    // Returns the number of commands given.
    int Step() {
        // Anywhere in the text, sometimes past a line's end.
        const auto somewhere = [this] {
            const int y = Pick(FModel.GetLineCount());
            return TPos{1 + Pick(int(FModel.Line(y).size()) + 4), y};
        };
        switch (Pick(13)) {
        case 0: // a mouse press elsewhere
            FModel.EndUndoRuns();
            [[fallthrough]];
        case 1: { // an arrow key or a click
            const TPos p = somewhere();
            FModel.SetCursor(p.X, p.Y);
            FModel.HideSelection();
            return 0;
        }
        case 2:
            FModel.SetSelection(somewhere(), somewhere());
            return 0;
        case 3:
        case 4: {
            const int n = 1 + Pick(4);
            for (int i = 0; i < n; ++i)
                // The euro sign turns the line it lands in to two bytes per
                // character in the line storage.
                FModel.TypeChar(Pick(6) == 0 ? QChar(u'\t') : QChar(u" abz$\u20ac"[Pick(6)]));
            return n;
        }
        case 5:
            FModel.TypeEnter();
            FModel.TypeChar(u'\r');
            return 2;
        case 6:
            FModel.TypeBackspace();
            FModel.TypeChar(QChar(8));
            return 2;
        case 7:
            FModel.DeleteChar();
            return 1;
        case 8:
            FModel.Paste(ClipText());
            return 1;
        case 9:
            FModel.DeleteTx();
            return 1;
        case 10:
            FModel.Cut();
            return 1;
        case 11:
            Pick(2) ? FModel.ShiftBlockRight() : FModel.ShiftBlockLeft();
            return 1;
        default:
            // Undo and redo in the middle leave stacks the rest must cope with.
            Pick(2) ? FModel.Undo() : FModel.Redo();
            return 1;
        }
    }

private:
    int Pick(int n) { return int(FRandom.bounded(quint32(n))); }

    QString ClipText() {
        static const QStringList pieces = {"x",  "  ",  "\t",   "\r\n", "\n",
                                           "\r", "foo", " bar", "$y"};
        QString s;
        for (int n = Pick(6); n > 0; --n)
            s += pieces[Pick(int(pieces.size()))];
        return s;
    }

    TEditorModel& FModel;
    QRandomGenerator FRandom;
};

} // namespace

class TstEditProperty : public QObject {
    Q_OBJECT

private slots:
    void undoAllRedoAll_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 42u, 1234u, 98765u, 20261215u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void undoAllRedoAll() {
        QFETCH(quint32, seed);
        const QString original = QStringLiteral("<?php|  function f() {|    return 1;|  }||x");
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        Load(m, original);
        TRandomEditor editor(m, seed);
        for (int i = 0; i < 3000; ++i) {
            const QStringList before = AllLines(m);
            host.rescans.clear();
            const int commands = editor.Step();
            const int changed = FirstChangedLine(before, AllLines(m));
            if (changed >= 0) {
                QVERIFY2(!host.rescans.isEmpty(), qPrintable(QString::number(i)));
                QVERIFY2(*std::min_element(host.rescans.cbegin(), host.rescans.cend()) <= changed,
                         qPrintable(QString::number(i)));
            }
            QVERIFY(host.rescans.size() <= commands);
            QVERIFY(m.GetLineCount() >= 1);
            QVERIFY(m.CaretPos().Y >= 0 && m.CaretPos().Y < m.GetLineCount());
            QVERIFY(m.CaretPos().X >= 1);
            QVERIFY(!Lines(m).contains(u'\t'));
            QVERIFY(!Lines(m).contains(u'\r') && !Lines(m).contains(u'\n'));
            QCOMPARE(m.MaxLineLength(), Longest(m));
        }
        const QString edited = Lines(m);
        const int undoCount = m.GetUndoCount();
        QVERIFY(undoCount > 100);

        while (m.GetUndoCount() > 0)
            m.Undo();
        QCOMPARE(Lines(m), original);
        QCOMPARE(m.GetRedoCount(), undoCount);
        QCOMPARE(m.MaxLineLength(), Longest(m));

        while (m.GetRedoCount() > 0)
            m.Redo();
        QCOMPARE(Lines(m), edited);
        QCOMPARE(m.GetUndoCount(), undoCount);
    }
};

QTEST_GUILESS_MAIN(TstEditProperty)
#include "tst_editproperty.moc"
