// Replace All against a plain reference on random lines and texts (fixed
// seeds, so a failure repeats): every range (whole text or from the caret,
// forward or backward) and both case modes, replacements that hold the
// search text, are empty or one letter, and search texts in other letter
// cases. Each Replace All must give the reference's lines and CalcFind's
// count; its Undo gives the lines before exactly and its Redo the replaced
// ones; undoing everything gives the original.
#include "EditFixture.h"

#include <QRandomGenerator>

using namespace quillet;

namespace {

QString FoldAZ(QStringView s) {
    QString out = s.toString();
    for (QChar& c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

// Non-overlapping occurrences from the left, each replaced, matched on
// copies with only A-Z folded when the case does not count.
QString Reference(QStringView part, const QString& text, const QString& repl, bool caseSens,
                  int& count) {
    const QString hay = caseSens ? part.toString() : FoldAZ(part);
    const QString needle = caseSens ? text : FoldAZ(text);
    QString out;
    qsizetype from = 0;
    for (qsizetype at = hay.indexOf(needle, 0); at >= 0; at = hay.indexOf(needle, from)) {
        out += part.mid(from, at - from);
        out += repl;
        from = at + needle.size();
        ++count;
    }
    out += part.mid(from);
    return out;
}

class TRandomText {
public:
    explicit TRandomText(quint32 seed) : FRandom(seed) {}

    int Pick(int n) { return int(FRandom.bounded(quint32(n))); }

    QString Line() {
        static const QStringList pieces = {"a",
                                           "a",
                                           "A",
                                           "b",
                                           "B",
                                           " ",
                                           "ab",
                                           "Ab",
                                           "$",
                                           "é",
                                           "Д",
                                           "д",
                                           QStringLiteral("\u0130"),
                                           QStringLiteral("\U0001F600")};
        QString s;
        for (int n = Pick(12); n > 0; --n)
            s += pieces[Pick(int(pieces.size()))];
        return s;
    }

    // A search text: a piece of a line (often in another letter case),
    // one or two letters, or nothing.
    QString SearchText(const QStringList& lines) {
        switch (Pick(6)) {
        case 0:
            return QString();
        case 1:
            return QString(QChar(u"aAbB"[Pick(4)]));
        case 2:
            return QStringLiteral("aa");
        default: {
            const QString& line = lines[Pick(int(lines.size()))];
            if (line.isEmpty())
                return QStringLiteral("ab");
            const int from = Pick(int(line.size()));
            QString s = line.mid(from, 1 + Pick(3));
            if (Pick(2))
                s = Pick(2) ? s.toUpper() : s.toLower();
            return s;
        }
        }
    }

    QString Replacement(const QString& text) {
        switch (Pick(5)) {
        case 0:
            return QString();
        case 1:
            return QStringLiteral("x");
        case 2:
            return text + text;
        case 3:
            return QStringLiteral("<") + text.toUpper() + QStringLiteral(">");
        default:
            return text.toLower();
        }
    }

private:
    QRandomGenerator FRandom;
};

} // namespace

class TstSearchProperty : public QObject {
    Q_OBJECT

private slots:
    void replaceAllUndoRedo_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {3u, 11u, 42u, 2024u, 65537u, 31337u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void replaceAllUndoRedo() {
        QFETCH(quint32, seed);
        TRandomText rnd(seed);
        QStringList original;
        for (int n = 1 + rnd.Pick(8); n > 0; --n)
            original << rnd.Line();
        TEditorModel m;
        TRecordingHost host;
        m.SetHost(&host);
        m.LoadLines(original);

        int actions = 0;
        for (int step = 0; step < 600; ++step) {
            // Replacements shrink the text or grow it: new lines come in
            // by a paste, which undo takes back as well.
            if (AllLines(m).join(u'|').size() < 40) {
                QString more;
                for (int n = 1 + rnd.Pick(6); n > 0; --n)
                    more += QStringLiteral("\r\n") + rnd.Line();
                m.SetCursor(m.LineLength(m.GetLineCount() - 1) + 1, m.GetLineCount() - 1);
                m.HideSelection();
                m.Paste(more);
                ++actions;
            }
            const QStringList before = AllLines(m);
            const int y = rnd.Pick(int(before.size()));
            const TPos caret{1 + rnd.Pick(int(before[y].size()) + 3), y};
            m.SetCursor(caret.X, caret.Y);
            m.HideSelection();
            const QString text = rnd.SearchText(before);
            QString repl = rnd.Replacement(text);
            if (before.join(u'|').size() > 2000)
                repl = repl.left(1);
            const bool fromCursor = rnd.Pick(2);
            const bool forward = rnd.Pick(2);
            const bool caseSens = rnd.Pick(2);
            const QString what = QStringLiteral("step %1: \"%2\" -> \"%3\" at (%4,%5) %6%7%8")
                                     .arg(step)
                                     .arg(text, repl)
                                     .arg(caret.X)
                                     .arg(caret.Y)
                                     .arg(QLatin1String(fromCursor ? "cursor " : "all "),
                                          QLatin1String(forward ? "forward " : "backward "),
                                          QLatin1String(caseSens ? "case" : "nocase"));

            // The reference, line by line over the range.
            QStringList want = before;
            int wantCount = 0;
            if (!text.isEmpty()) {
                for (int i = 0; i < want.size(); ++i) {
                    const QString& line = before[i];
                    if (!fromCursor) {
                        want[i] = Reference(line, text, repl, caseSens, wantCount);
                    } else if (forward && i >= y) {
                        const qsizetype cut =
                            i == y ? std::min<qsizetype>(caret.X - 1, line.size()) : 0;
                        want[i] = line.left(cut) + Reference(QStringView(line).mid(cut), text, repl,
                                                             caseSens, wantCount);
                    } else if (!forward && i <= y) {
                        const qsizetype cut =
                            i == y ? std::min<qsizetype>(caret.X - 1, line.size()) : line.size();
                        want[i] = Reference(QStringView(line).left(cut), text, repl, caseSens,
                                            wantCount) +
                                  line.mid(cut);
                    }
                }
            }
            if (!fromCursor && caseSens && !text.isEmpty()) {
                // Whole text, with case: Python's str.replace on every line.
                for (int i = 0; i < want.size(); ++i)
                    QCOMPARE(want[i], QString(before[i]).replace(text, repl));
            }

            const int calc = m.CalcFind(text, fromCursor, caseSens, forward);
            const int count = m.ReplaceAll(text, repl, forward, fromCursor, caseSens);
            QVERIFY2(count == wantCount, qPrintable(what));
            QVERIFY2(calc == count, qPrintable(what));
            QVERIFY2(AllLines(m) == want, qPrintable(what));
            QCOMPARE(m.CaretPos(), caret);
            if (count == 0)
                continue;
            ++actions;
            QCOMPARE(m.GetUndoCount(), actions);
            m.Undo();
            QVERIFY2(AllLines(m) == before, qPrintable(what));
            m.Redo();
            QVERIFY2(AllLines(m) == want, qPrintable(what));
        }
        QVERIFY(actions > 100);
        const QStringList edited = AllLines(m);
        while (m.GetUndoCount() > 0)
            m.Undo();
        QCOMPARE(AllLines(m), original);
        while (m.GetRedoCount() > 0)
            m.Redo();
        QCOMPARE(AllLines(m), edited);
    }
};

QTEST_GUILESS_MAIN(TstSearchProperty)
#include "tst_searchproperty.moc"
