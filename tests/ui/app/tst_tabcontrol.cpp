/*
 * Checks a tab strip from the outside: synthetic mouse events go to its paint box, and the results
 * are read from its tab list, its scroll position and a grab of its pixels. Most tests work on a
 * fixture that fills the strip with numbered tabs of equal width and records what the strip
 * announces through its two handlers. The coordinates in the tests rest on that width, 108 pixels
 * at scale 1.0, so a change to the caption pattern or the width formula shifts them all. Ids start
 * at 1 while positions and the scroll position start at 0.
 */
#include "core/settings/ScreenScale.h"
#include "ui/app/TabControl.h"

#include <QToolButton>
#include <QtTest>

using namespace quillet;

namespace {

const QRgb Back = qRgb(0xD7, 0xD7, 0xD7);
const QRgb Line = qRgb(0x80, 0x80, 0x80);

// "file01.php" ... : ten characters, so every tab is 108 pixels at scale 1.0.
QString Caption(int id) {
    // The number is padded to two digits, so ids 1 to 99 give captions of equal length: 8 * 10 +
    // 28 = 108 pixels.
    return QStringLiteral("file%1.php").arg(id, 2, 10, QLatin1Char('0'));
}

// A shown strip with recording handlers; VetoID is kept when asked to close.
struct TStrip {
    TTabControl c;
    QList<int> Chosen;
    QList<int> CloseAsked;
    int VetoID = -1;

    explicit TStrip(int tabs = 0, int width = 600, TScreenScale scale = ss100) {
        // The strip passes itself along; a call with any other sender is not recorded and so shows
        // up as a missing entry.
        c.FChoiceTab = [this](TTabControl* strip, int& id) {
            if (strip == &c)
                Chosen << id;
        };
        // The id comes by reference, and writing -1 into it is how a handler refuses the close.
        // The request is recorded first, so a refused one is still listed in CloseAsked.
        c.FCloseTab = [this](TTabControl*, int& id) {
            CloseAsked << id;
            if (id == VetoID)
                id = -1;
        };
        c.resize(width, 20);
        c.ReScale(scale);
        c.show();
        // Each added tab is selected and announced, so the last one ends up selected. The record
        // is cleared afterwards to leave a test with its own events alone.
        for (int id = 1; id <= tabs; ++id)
            c.AddTab(Caption(id), id);
        Chosen.clear();
    }
    QString Order() const {
        QStringList ids;
        for (const TTabs& t : c.Tabs())
            ids << QString::number(t.PtrID);
        return ids.join(',');
    }
    // Returns the id of the first tab marked active, or -1 when none is.
    int Selected() const {
        for (const TTabs& t : c.Tabs()) {
            if (t.Activ)
                return t.PtrID;
        }
        return -1;
    }
    void Click(int x, int y = 10) { QTest::mouseClick(c.PaintBox(), Qt::LeftButton, {}, {x, y}); }
    void Drag(int from, int to) {
        QTest::mousePress(c.PaintBox(), Qt::LeftButton, {}, {from, 10});
        QTest::mouseMove(c.PaintBox(), {to, 10});
        // The cursor has to be read between the move and the release, because the release ends the
        // drag and takes the override cursor away again.
        DraggedCursor = QGuiApplication::overrideCursor() != nullptr;
        QTest::mouseRelease(c.PaintBox(), Qt::LeftButton, {}, {to, 10});
    }
    QImage Image() const { return c.PaintBox()->grab().toImage(); }
    bool DraggedCursor = false;
};

} // namespace

class TstTabControl : public QObject {
    Q_OBJECT

private slots:
    void tabWidth_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<TScreenScale>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("drawn");
        QTest::newRow("10 chars at 1.0") << "file01.php" << ss100 << 108 << 108;
        QTest::newRow("10 chars at 1.25") << "file01.php" << ss125 << 108 << 135;
        QTest::newRow("10 chars at 1.5") << "file01.php" << ss150 << 108 << 162;
        // An empty caption leaves just the fixed part of the width: 28 pixels, drawn as 28 * 1.25
        // = 35.
        QTest::newRow("empty caption at 1.25") << "" << ss125 << 28 << 35;
    }
    void tabWidth() {
        QFETCH(QString, caption);
        QFETCH(TScreenScale, scale);
        QFETCH(int, width);
        QFETCH(int, drawn);
        TStrip s(0, 600, scale);
        s.c.AddTab(caption, 7);
        s.c.AddTab(QStringLiteral("next"), 8);
        // The stored width stays unscaled and DrawnWidth applies the scale: 108 becomes 135 at
        // 1.25 and 162 at 1.5.
        QCOMPARE(s.c.Tabs().at(0).Width, width);
        QCOMPARE(s.c.DrawnWidth(s.c.Tabs().at(0)), drawn);
        // The hit test walks the drawn widths: the last pixel column of the
        // first tab still selects it, the next one selects its neighbour.
        s.Chosen.clear();
        // y = 2 lies above the close box, which starts at y = 5, so these clicks select and cannot
        // close.
        s.Click(drawn - 1, 2);
        s.Click(drawn, 2);
        QCOMPARE(s.Chosen, (QList<int>{7, 8}));
    }

    void addTabWithExistingIdDoesNothing() {
        TStrip s(2);
        s.c.AddTab(QStringLiteral("other.php"), 1);
        QCOMPARE(s.Order(), QStringLiteral("1,2"));
        QCOMPARE(s.c.Title(0), Caption(1));
        // Tab 2 was selected before the call, and naming the existing tab 1 neither selects it nor
        // announces it.
        QCOMPARE(s.Selected(), 2);
        QCOMPARE(s.Chosen, QList<int>{});
    }

    void addTabSelectsAndAnnounces() {
        TStrip s(2);
        s.c.AddTab(QStringLiteral("new.php"), 9);
        QCOMPARE(s.Order(), QStringLiteral("1,2,9"));
        QCOMPARE(s.c.Title(2), QStringLiteral("new.php"));
        QCOMPARE(s.c.GetTabCount(), 3);
        QCOMPARE(s.Selected(), 9);
        QCOMPARE(s.Chosen, QList<int>{9});
        // Position 3 is one past the last tab and yields an empty title.
        QCOMPARE(s.c.Title(3), QString());
    }

    // Closing through the close box of the tab at its display position.
    void closeTab_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("veto");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<QList<int>>("chosen");
        QTest::newRow("selected middle -> right neighbour")
            << 3 << 2 << 2 << -1 << "1,3" << 3 << QList<int>{3};
        QTest::newRow("selected last -> left neighbour")
            << 3 << 3 << 3 << -1 << "1,2" << 2 << QList<int>{2};
        QTest::newRow("selected first -> right neighbour")
            << 3 << 1 << 1 << -1 << "2,3" << 2 << QList<int>{2};
        QTest::newRow("unselected keeps selection")
            << 3 << 3 << 1 << -1 << "2,3" << 3 << QList<int>{};
        // With no neighbour left to take over, nothing is selected and no choice is announced.
        QTest::newRow("only tab empties the strip")
            << 1 << 1 << 1 << -1 << "" << -1 << QList<int>{};
        // The handler answers -1 for tab 2, so order, selection and announcements all stay as they
        // were.
        QTest::newRow("handler keeps the tab") << 3 << 2 << 2 << 2 << "1,2,3" << 2 << QList<int>{};
    }
    void closeTab() {
        QFETCH(int, tabs);
        QFETCH(int, selected);
        QFETCH(int, closed);
        QFETCH(int, veto);
        QFETCH(QString, order);
        QFETCH(int, selectedAfter);
        QFETCH(QList<int>, chosen);
        TStrip s(tabs);
        s.VetoID = veto;
        s.c.SelectTab(selected);
        s.Chosen.clear();
        const int sum = 108 * closed; // ids are display positions + 1
        // Nine pixels left of the tab's right edge is the middle of the close box, which spans
        // sum-14 to sum-4. For the second tab that is 216 - 9 = 207.
        s.Click(sum - 9);
        QCOMPARE(s.CloseAsked, QList<int>{closed});
        QCOMPARE(s.Order(), order);
        QCOMPARE(s.Selected(), selectedAfter);
        QCOMPARE(s.Chosen, chosen);
    }

    void closeTabOfUnknownIdKeepsTheLastTab() {
        // A single tab is the delicate case, since closing the only tab empties the strip; an
        // unknown id must not do that. The handler is still asked about 42.
        TStrip s(1);
        s.c.CloseTab(42);
        QCOMPARE(s.CloseAsked, QList<int>{42});
        QCOMPARE(s.Order(), QStringLiteral("1"));
    }

    void closeBoxEdges_data() {
        QTest::addColumn<TScreenScale>("scale");
        QTest::addColumn<int>("dx"); // from the first tab's right edge
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("closes");
        QTest::newRow("x = sum-3 selects") << ss100 << -3 << 10 << false;
        QTest::newRow("x = sum-4 closes") << ss100 << -4 << 10 << true;
        QTest::newRow("x = sum-15 selects") << ss100 << -15 << 10 << false;
        QTest::newRow("x = sum-14 closes") << ss100 << -14 << 10 << true;
        QTest::newRow("y = 4 selects") << ss100 << -9 << 4 << false;
        QTest::newRow("y = 5 closes") << ss100 << -9 << 5 << true;
        QTest::newRow("y = 15 closes") << ss100 << -9 << 15 << true;
        QTest::newRow("y = 16 selects") << ss100 << -9 << 16 << false;
        // The box keeps its pixel offsets from the right edge at 1.25: there the edge is at 135,
        // so x = 131 closes and x = 132 selects.
        QTest::newRow("scaled: x = sum-4 closes") << ss125 << -4 << 10 << true;
        QTest::newRow("scaled: x = sum-3 selects") << ss125 << -3 << 10 << false;
    }
    void closeBoxEdges() {
        QFETCH(TScreenScale, scale);
        QFETCH(int, dx);
        QFETCH(int, y);
        QFETCH(bool, closes);
        TStrip s(2, 600, scale);
        s.Click(s.c.DrawnWidth(s.c.Tabs().at(0)) + dx, y);
        QCOMPARE(s.Order(), closes ? QStringLiteral("2") : QStringLiteral("1,2"));
        // The second tab is selected at the start. Closing the first therefore announces nothing,
        // while a click beside the box moves the selection to the first and announces it.
        QCOMPARE(s.Selected(), closes ? 2 : 1);
        QCOMPARE(s.Chosen, closes ? QList<int>{} : QList<int>{1});
    }

    void pressRightOfTheLastTabDoesNothing() {
        TStrip s(2);
        // Two tabs end at x = 216, so 300 hits empty strip.
        s.Click(300);
        QCOMPARE(s.Selected(), 2);
        QCOMPARE(s.Chosen, QList<int>{});
        QCOMPARE(s.CloseAsked, QList<int>{});
    }

    void drag_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("drags");
        // 105 is the first column right of the first tab's close box (94 to 104), so the press
        // selects. The drop at 110 is already over the second tab, which leaves the distance of 5
        // as the reason that nothing moves.
        QTest::newRow("5 px never moves") << 105 << 110 << "1,2,3" << false;
        QTest::newRow("6 px moves") << 105 << 111 << "2,1,3" << true;
        QTest::newRow("5 px to the left never moves") << 111 << 106 << "1,2,3" << false;
        // The dragged tab takes the place of the one it is dropped on, and those between move up
        // by one.
        QTest::newRow("first onto last") << 20 << 300 << "2,3,1" << true;
        QTest::newRow("last onto first") << 300 << 20 << "3,1,2" << true;
        // The distance of 70 starts a drag, which shows in the cursor, but the drop lands on the
        // tab itself.
        QTest::newRow("within the same tab") << 20 << 90 << "1,2,3" << true;
        QTest::newRow("beyond the last tab") << 20 << 400 << "1,2,3" << true;
    }
    void drag() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        QFETCH(bool, drags);
        TStrip s(3);
        s.Drag(from, to);
        QCOMPARE(s.Order(), order);
        QCOMPARE(s.DraggedCursor, drags);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The press selected the dragged tab; it stays selected where it lands.
        QCOMPARE(s.Selected(), from / 108 + 1);
    }

    void scrollIntoViewAndScrollButtons() {
        // The strip is 400 wide: three tabs (324) fit, four (432) do not.
        TStrip s(30, 400);
        QCOMPARE(s.Selected(), 30);
        // Position 27 is the tab with id 28, so 28, 29 and 30 are in view and take 324 pixels.
        QCOMPARE(s.c.ScrollPos(), 27);

        // Five steps from 27 would reach 32; scrolling has to stop at the last position, 29.
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(s.c.ScrollRightBtn(), Qt::LeftButton);
        QCOMPARE(s.c.ScrollPos(), 29); // the last tab is the first shown
        QTest::mouseClick(s.c.ScrollLeftBtn(), Qt::LeftButton);
        QCOMPARE(s.c.ScrollPos(), 28);

        // Clicks hit the tabs from the first shown one on.
        s.Click(20);
        QCOMPARE(s.Chosen, QList<int>{29});

        // A tab out of view to the left is brought back.
        s.c.SelectTab(5);
        QCOMPARE(s.c.ScrollPos(), 4);
        // Six steps from 4 would go below zero, so this checks the lower stop.
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(s.c.ScrollLeftBtn(), Qt::LeftButton);
        QCOMPARE(s.c.ScrollPos(), 0);
    }

    void narrowStripDoesNotScrollPastTheSelectedTab() {
        TStrip s(3, 50);
        // The strip is narrower than one tab, so the selected one can never fit. Scrolling must
        // stop once it is the first shown, here position 2, and not run on in search of room.
        QCOMPARE(s.c.ScrollPos(), 2);
        s.c.SelectTab(2);
        QCOMPARE(s.c.ScrollPos(), 1);
    }

    void closeScrollsBack_data() {
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("scrollPos");
        QTest::addColumn<int>("selectedAfter");
        // 30 tabs, 400 wide: the last tab is selected and 27 is the first shown.
        QTest::newRow("selected last tab") << 30 << 27 << 29;
        QTest::newRow("first shown tab") << 28 << 26 << 30;
        // The tabs after the closed one shift down by one position, so 26 keeps 28, 29 and 30 in
        // view.
        QTest::newRow("tab left of the view") << 1 << 26 << 30;
    }
    void closeScrollsBack() {
        QFETCH(int, closed);
        QFETCH(int, scrollPos);
        QFETCH(int, selectedAfter);
        TStrip s(30, 400);
        s.c.CloseTab(closed);
        QCOMPARE(s.c.GetTabCount(), 29);
        QCOMPARE(s.c.ScrollPos(), scrollPos);
        QCOMPARE(s.Selected(), selectedAfter);
    }

    void renameTabResizes() {
        TStrip s(2);
        s.c.RenameTab(1, QStringLiteral("a_longer_name.php"));
        QCOMPARE(s.c.Title(0), QStringLiteral("a_longer_name.php"));
        // The new name has 17 characters, which makes the tab 164 pixels wide and moves the second
        // one from 108 to 164.
        QCOMPARE(s.c.Tabs().at(0).Width, 8 * 17 + 28);
        s.Click(120); // was inside the second tab before
        QCOMPARE(s.Chosen, QList<int>{1});
        s.c.RenameTab(99, QStringLiteral("x"));
        QCOMPARE(s.Order(), QStringLiteral("1,2"));
    }

    void choiceTabFiresWithTheId() {
        TStrip s(3);
        s.Click(20);
        s.c.SelectTab(3);
        // The announcement comes even for an unknown id, and the former selection is dropped as
        // well, which leaves Selected() at -1.
        s.c.SelectTab(77); // no such tab: still announced, nothing selected
        QCOMPARE(s.Chosen, (QList<int>{1, 3, 77}));
        QCOMPARE(s.Selected(), -1);
    }

    void selectedTabIsOpenAtTheBottom() {
        TStrip s(3);
        s.c.SelectTab(2); // spans x = 108 .. 216
        const QImage img = s.Image();
        // This also guards the coordinates below: a device pixel ratio other than 1 would give
        // another height and shift them.
        QCOMPARE(img.height(), 20);
        QCOMPARE(img.pixel(150, 19), Back);                       // open bottom
        QCOMPARE(img.pixel(107, 19), Line);                       // baseline left of it
        QCOMPARE(img.pixel(250, 19), Line);                       // and right of it
        QCOMPARE(img.pixel(500, 19), Line);                       // to the end of the paint box
        QCOMPARE(img.pixel(150, 0), Line);                        // its top
        QCOMPARE(img.pixel(50, 0), Back);                         // an unselected tab has none
        QCOMPARE(img.pixel(108, 10), Line);                       // its left border
        QCOMPARE(img.pixel(216, 10), Line);                       // its right border
        QCOMPARE(img.pixel(324, 10), Line);                       // every tab's right border
        QCOMPARE(img.pixel(216 - 15, 4), qRgb(0xFF, 0xFF, 0xFF)); // close box
    }

    void closeBoxTurnsGreyUnderTheMouse() {
        TStrip s(2);
        const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
        const QRgb grey = qRgb(0xA0, 0xA0, 0xA0);
        // The first move enters the first tab's box, the next leaves it to the left within the
        // same tab, and the third enters the second tab's box. Just the box under the mouse may be
        // grey.
        QTest::mouseMove(s.c.PaintBox(), {108 - 9, 10});
        QCOMPARE(s.Image().pixel(108 - 15, 4), grey);
        QCOMPARE(s.Image().pixel(216 - 15, 4), white);
        QTest::mouseMove(s.c.PaintBox(), {108 - 20, 10});
        QCOMPARE(s.Image().pixel(108 - 15, 4), white);
        QTest::mouseMove(s.c.PaintBox(), {216 - 9, 10});
        QCOMPARE(s.Image().pixel(216 - 15, 4), grey);
        // No further move arrives once the mouse is outside, so the Leave event has to clear the
        // highlight.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(s.c.PaintBox(), &leave);
        QCOMPARE(s.Image().pixel(216 - 15, 4), white);
    }

    void reScaleFillsTheParentAndSizesTheButtons() {
        QWidget host;
        host.resize(500, 20);
        auto* c = new TTabControl(&host);
        host.show();
        // The buttons are 20 * 1.25 = 25 pixels square. Two of them make the panel 50 wide at the
        // right end, leaving 500 - 50 = 450 for the paint box.
        c->ReScale(ss125);
        QCOMPARE(c->geometry(), QRect(0, 0, 500, 20));
        QCOMPARE(c->ScrollBtnPanel()->geometry(), QRect(450, 0, 50, 20));
        QCOMPARE(c->ScrollLeftBtn()->geometry(), QRect(0, 0, 25, 25));
        QCOMPARE(c->ScrollRightBtn()->geometry(), QRect(25, 0, 25, 25));
        QCOMPARE(c->PaintBox()->geometry(), QRect(0, 0, 450, 20));
        // ReScale is not called again: the strip has to follow its parent's resize, giving 640 -
        // 50 = 590.
        host.resize(640, 20);
        QCOMPARE(c->geometry(), QRect(0, 0, 640, 20));
        QCOMPARE(c->PaintBox()->width(), 590);
    }
};

QTEST_MAIN(TstTabControl)
#include "tst_tabcontrol.moc"
