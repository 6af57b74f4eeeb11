// Undo everything gives back the original text, redo everything the edited
// text, after a long random mix of every kind of edit (fixed seeds, so a
// failure repeats). The edits include carets and selections past line ends
// and lines with leading blanks, where padding and shifts can go wrong.
#include "EditFixture.h"

#include <QRandomGenerator>

using namespace quillet;

namespace {

int Longest(const TEditorModel& m) {
    int n = 0;
    for (int y = 0; y < m.GetLineCount(); ++y)
        n = std::max(n, int(m.Line(y).size()));
    return n;
}

class TRandomEditor {
public:
    TRandomEditor(TEditorModel& m, quint32 seed) : FModel(m), FRandom(seed) {}

    void Step() {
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
            break;
        }
        case 2:
            FModel.SetSelection(somewhere(), somewhere());
            break;
        case 3:
        case 4:
            for (int n = 1 + Pick(4); n > 0; --n)
                FModel.TypeChar(Pick(6) == 0 ? QChar(u'\t') : QChar(u" abz$"[Pick(5)]));
            break;
        case 5:
            FModel.TypeEnter();
            FModel.TypeChar(u'\r');
            break;
        case 6:
            FModel.TypeBackspace();
            FModel.TypeChar(QChar(8));
            break;
        case 7:
            FModel.DeleteChar();
            break;
        case 8:
            FModel.Paste(ClipText());
            break;
        case 9:
            FModel.DeleteTx();
            break;
        case 10:
            FModel.Cut();
            break;
        case 11:
            Pick(2) ? FModel.ShiftBlockRight() : FModel.ShiftBlockLeft();
            break;
        case 12:
            // Undo and redo in the middle leave stacks the rest must cope with.
            Pick(2) ? FModel.Undo() : FModel.Redo();
            break;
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
        Load(m, original);
        TRandomEditor editor(m, seed);
        for (int i = 0; i < 3000; ++i) {
            editor.Step();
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
