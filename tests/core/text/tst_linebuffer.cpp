// The line buffer against a plain list of strings: random inserts, deletes,
// line splits and joins, whole-line replacements and appends (fixed seeds,
// so a failure repeats), each step then taken back in reverse order as an
// undo would, and done again as a redo would. Edits land near each other
// and far apart, so that the gap and the lazily shifted line starts move
// both ways and grow.
#include "core/text/LineBuffer.h"
#include "core/text/LineSplitter.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

using namespace quillet;

namespace {

// One change of the lines, with what it replaced, so that it can be taken
// back: lines [First, First + Old.size()) became New.
struct TStep {
    int First = 0;
    QStringList Old;
    QStringList New;
};

class TRandomLines {
public:
    explicit TRandomLines(quint32 seed) : FRandom(seed) {}

    int Pick(int n) { return n <= 0 ? 0 : int(FRandom.bounded(quint32(n))); }

    // Characters above U+00FF come only once Wide is set, so that the
    // one-byte storage and its turn to two bytes are exercised too.
    bool Wide = true;

    QString Text(int max) {
        static const QString kChars = QStringLiteral("ab xyz\u00e9{}\u20ac");
        QString s;
        const int n = Pick(max + 1);
        const int alphabet = int(kChars.size()) - (Wide ? 0 : 1);
        for (int i = 0; i < n; ++i)
            s += kChars[Pick(alphabet)];
        return s;
    }

    // A random change of `lines`, described as whole lines replaced, and
    // made on buffer through the primitive the kind calls for.
    TStep Change(const QStringList& lines, TLineBuffer& buffer) {
        TStep step;
        const int count = int(lines.size());
        // Mostly near the last change, sometimes anywhere.
        int y = Pick(4) == 0 ? Pick(count) : std::clamp(FNear + Pick(5) - 2, 0, count - 1);
        if (count == 0) {
            step.New = {Text(6)};
            buffer.Insert(0, step.New[0]);
            return step;
        }
        FNear = y;
        step.First = y;
        const QString line = lines[y];
        switch (Pick(7)) {
        case 0: { // characters typed or pasted into a line
            const int at = Pick(int(line.size()) + 1);
            const QString with = Text(5);
            buffer.ReplaceInLine(y, at, 0, with);
            step.Old = {line};
            step.New = {line.left(at) + with + line.mid(at)};
            break;
        }
        case 1: { // characters deleted, or replaced
            const int at = Pick(int(line.size()) + 1);
            const int n = Pick(int(line.size()) - at + 1);
            const QString with = Pick(2) ? QString() : Text(3);
            buffer.ReplaceInLine(y, at, n, with);
            step.Old = {line};
            step.New = {line.left(at) + with + line.mid(at + n)};
            break;
        }
        case 2: { // a line split
            const int at = Pick(int(line.size()) + 1);
            step.Old = {line};
            step.New = {line.left(at), line.mid(at)};
            buffer.ReplaceLines(y, 1, step.New);
            break;
        }
        case 3: { // a join with the next line, or a delete of the last one
            if (y + 1 < count) {
                step.Old = {line, lines[y + 1]};
                step.New = {line + lines[y + 1]};
                buffer.ReplaceLines(y, 2, step.New);
            } else {
                step.Old = {line};
                buffer.Delete(y);
            }
            break;
        }
        case 4: { // several lines replaced by several others
            const int n = Pick(std::min(4, count - y)) + 1;
            step.Old = lines.mid(y, n);
            for (int k = Pick(5); k > 0; --k)
                step.New.append(Text(8));
            buffer.ReplaceLines(y, n, step.New);
            break;
        }
        case 5: { // a new line before y, or at the end
            if (Pick(3) == 0)
                step.First = y = count;
            step.New = {Text(10)};
            buffer.Insert(y, step.New[0]);
            break;
        }
        default: // a line set whole
            step.Old = {line};
            step.New = {Text(12)};
            buffer.SetLine(y, step.New[0]);
            break;
        }
        return step;
    }

private:
    QRandomGenerator FRandom;
    int FNear = 0;
};

// Makes the step on `lines`, or takes it back.
void Apply(QStringList& lines, const TStep& step, bool back) {
    const QStringList& from = back ? step.New : step.Old;
    const QStringList& to = back ? step.Old : step.New;
    for (qsizetype i = 0; i < from.size(); ++i)
        lines.removeAt(step.First);
    for (qsizetype i = 0; i < to.size(); ++i)
        lines.insert(step.First + i, to[i]);
}

void ApplyToBuffer(TLineBuffer& buffer, const TStep& step, bool back) {
    buffer.ReplaceLines(step.First, int((back ? step.New : step.Old).size()),
                        back ? step.Old : step.New);
}

// The buffer holds exactly `lines`, read line by line, a character at a
// time and as a copy; a line with a character above U+00FF is stored wide.
bool Same(const TLineBuffer& buffer, const QStringList& lines) {
    if (buffer.Count() != lines.size())
        return false;
    qsizetype total = 0;
    for (int y = 0; y < buffer.Count(); ++y) {
        if (buffer[y] != lines[y] || buffer.Length(y) != lines[y].size())
            return false;
        if (!FitsOneByte(lines[y]) && !buffer.IsWideLine(y))
            return false;
        for (qsizetype x = 0; x < lines[y].size(); ++x)
            if (buffer.At(y, int(x)) != lines[y][x])
                return false;
        total += lines[y].size();
    }
    return buffer.TotalLength() == total && TLineBuffer(buffer).Items() == lines;
}

} // namespace

class TstLineBuffer : public QObject {
    Q_OBJECT
private slots:
    void randomEditsAgainstAList_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("wideFrom"); // the step from which wide characters come
        for (quint32 seed : {1u, 7u, 42u, 1234u, 99991u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed << 600 << 0;
        QTest::newRow("one byte, then two") << 5u << 600 << 300;
        QTest::newRow("one byte throughout") << 11u << 600 << 600;
    }
    void randomEditsAgainstAList() {
        QFETCH(quint32, seed);
        QFETCH(int, steps);
        QFETCH(int, wideFrom);
        TRandomLines random(seed);
        random.Wide = wideFrom == 0;
        QStringList lines;
        for (int y = random.Pick(30); y > 0; --y)
            lines.append(random.Text(20));
        TLineBuffer buffer;
        buffer.SetItems(lines);
        QVERIFY(Same(buffer, lines));

        std::vector<TStep> done;
        std::vector<QStringList> states{lines};
        for (int i = 0; i < steps; ++i) {
            random.Wide = i >= wideFrom;
            done.push_back(random.Change(lines, buffer));
            Apply(lines, done.back(), false);
            states.push_back(lines);
            if (!Same(buffer, lines))
                QFAIL(qPrintable(QStringLiteral("step %1 differs").arg(i)));
        }
        if (wideFrom >= steps)
            for (int y = 0; y < buffer.Count(); ++y)
                QVERIFY(!buffer.IsWideLine(y));
        // Undo all, then redo all, checking every state on the way.
        for (int i = steps - 1; i >= 0; --i) {
            ApplyToBuffer(buffer, done[size_t(i)], true);
            if (!Same(buffer, states[size_t(i)]))
                QFAIL(qPrintable(QStringLiteral("undo of step %1 differs").arg(i)));
        }
        for (int i = 0; i < steps; ++i) {
            ApplyToBuffer(buffer, done[size_t(i)], false);
            if (!Same(buffer, states[size_t(i) + 1]))
                QFAIL(qPrintable(QStringLiteral("redo of step %1 differs").arg(i)));
        }
    }

    // A line of the buffer as the text to insert into it.
    void insertsAViewOfItself_data() {
        QTest::addColumn<QString>("tail");
        QTest::newRow("one byte") << QString();
        QTest::newRow("two bytes") << QStringLiteral("\u20ac");
    }
    void insertsAViewOfItself() {
        QFETCH(QString, tail);
        TLineBuffer buffer;
        buffer.SetItems({QStringLiteral("abc"), "defgh" + tail});
        QCOMPARE(buffer.IsWideLine(1), !tail.isEmpty());
        const TLineText second = buffer[1];
        buffer.ReplaceInLine(0, 1, 1, second);
        const TLineText again = buffer[1];
        buffer.ReplaceInLine(1, 5, 0, again);
        QCOMPARE(buffer.Items(), (QStringList{"adefgh" + tail + "c", "defghdefgh" + tail + tail}));
    }

    // Past the size where blocks are aligned for huge pages, the buffer
    // grows, moves its gap and copies itself like a small one.
    void largeBlocks() {
        TLineBuffer buffer;
        const QString line = QStringLiteral("0123456789abcdef0123456789abcdef");
        const int count = int(kLargeBlock / line.size()) + 1000; // one byte per character
        for (int y = 0; y < count; ++y)
            buffer.Add(line);
        QVERIFY(buffer.TextBytes() >= kLargeBlock);
        buffer.ReplaceInLine(count / 2, 4, 2, QStringLiteral("middle"));
        buffer.Insert(1, QStringLiteral("second"));
        const TLineBuffer copy = buffer;
        QCOMPARE(copy.Count(), count + 1);
        QCOMPARE(copy[1].toString(), QStringLiteral("second"));
        QCOMPARE(copy[count / 2 + 1].toString(),
                 QStringLiteral("0123middle6789abcdef0123456789abcdef"));
        QCOMPARE(copy[count].toString(), line);
    }

    // The loader's way in: units appended a piece at a time, lines ended
    // as the breaks come, tabs as two blanks.
    void splitterFillsTheBuffer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("one break") << "\r\n" << QStringList{""};
        QTest::newRow("all breaks") << "a\rb\nc\r\nd" << QStringList{"a", "b", "c", "d"};
        QTest::newRow("break at the end") << "a\r\n\r\n" << QStringList{"a", ""};
        QTest::newRow("tabs") << "\tx\t\n\t" << QStringList{"  x  ", "  "};
        // The storage turns to two bytes inside a line that is being built.
        QTest::newRow("wide late") << "\u00e9a\r\nb\tc\u0142d\r\n\u00ff"
                                   << QStringList{"\u00e9a", "b  c\u0142d", "\u00ff"};
    }
    void splitterFillsTheBuffer() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(SplitLines(text, true), lines);
        // Fed one unit at a time: a CR LF cut between two pieces is one break.
        TLineBuffer buffer;
        TLineSplitter splitter(buffer, true);
        for (const QChar c : text)
            splitter.Feed(QStringView(&c, 1));
        splitter.Finish();
        QCOMPARE(buffer.Items(), lines);
        // Only the lines that need two bytes per character take them.
        for (int y = 0; y < buffer.Count(); ++y)
            QCOMPARE(buffer.IsWideLine(y), !FitsOneByte(lines[y]));
    }
};

QTEST_GUILESS_MAIN(TstLineBuffer)
#include "tst_linebuffer.moc"
