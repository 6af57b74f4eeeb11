// Golden structure files: every tests/data/structure/<name>.<ext> is loaded
// as the editor loads it, scanned in the mode of its extension with the
// shipped word lists, and the tree dump with the user lists must equal
// <name>.<ext>.tree (the output of quillet-scan --tree). A mismatch writes
// <file>.tree.new and names the first differing line. The same runs with a
// yield after every line must give the same result.
#include "ScanTestUtil.h"
#include "StructureTestUtil.h"

#include "core/text/DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace quillet;
using namespace quillet::test;

namespace {

QStringList Load(const QString& path) {
    TStringList lines;
    LoadDocumentFile(path, lines);
    return lines.Items();
}

} // namespace

class TstStructureGolden : public QObject {
    Q_OBJECT
private slots:
    void golden_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("mode");
        const QDir dir(QStringLiteral(QUILLET_TEST_DATA "/structure"));
        int count = 0;
        for (const QString& f : dir.entryList(QDir::Files, QDir::Name)) {
            if (f.endsWith(QLatin1String(".tree")) || f.endsWith(QLatin1String(".tree.new")))
                continue;
            QTest::newRow(qPrintable(f)) << dir.filePath(f) << int(ModeOfFile(f));
            ++count;
        }
        QVERIFY(count > 0);
    }
    void golden() {
        QFETCH(QString, path);
        QFETCH(int, mode);
        TStructureDoc doc(Load(path), TScanMode(mode));
        const QString actual = doc.Output();

        QFile f(path + QStringLiteral(".tree"));
        const bool have = f.open(QIODevice::ReadOnly);
        const QString expected = have ? QString::fromUtf8(f.readAll()) : QString();
        if (actual != expected) {
            QFile out(path + QStringLiteral(".tree.new"));
            if (out.open(QIODevice::WriteOnly))
                out.write(actual.toUtf8());
            QFAIL(qPrintable(have ? FirstDifference(actual, expected)
                                  : QStringLiteral("no %1.tree; wrote .tree.new").arg(path)));
        }

        // A yield after every line changes nothing but the number of yields.
        TStructureDoc yielding(Load(path), TScanMode(mode));
        int yields = 0;
        yielding.Structure.FPerProcessMessages = 1;
        yielding.Structure.FOnYield = [&] { ++yields; };
        QCOMPARE(yielding.Output(), expected);
        QCOMPARE(yields, 2 * yielding.Lines.Count());
    }
};

QTEST_GUILESS_MAIN(TstStructureGolden)
#include "tst_structuregolden.moc"
