// The context trees without a display: answers recorded from the real engine
// (tests/data/dbgp/views_*.xml, a stop inside a function at the default
// limits) walked into the tree, then steps, pages, depth cuts and cut strings.
#include "core/debugger/DBGpContextTree.h"
#include "core/debugger/DBGpTestUtil.h"

#include <QtTest>

#include <limits>

using namespace quillet;
using namespace quillet::test;

namespace {

TDBGpResponse Parsed(const QString& name) {
    TDBGpResponse r;
    QString error;
    if (!ParseDBGpMessage(Recorded(name), r, &error))
        qFatal("%s: %s", qPrintable(name), qPrintable(error));
    return r;
}

std::vector<TContextFetch> Rebuild(TContextTree& tree, const QString& answer) {
    return tree.Rebuild(Parsed(answer).Properties);
}

TContextNode* Top(TContextTree& tree, const QString& prefix) {
    for (const auto& c : tree.Root().Children)
        if (c->Text.startsWith(prefix))
            return c.get();
    qFatal("no node %s", qPrintable(prefix));
}

TContextNode* Child(TContextNode* node, const QString& prefix) {
    for (const auto& c : node->Children)
        if (c->Text.startsWith(prefix))
            return c.get();
    qFatal("no child %s", qPrintable(prefix));
}

TDBGpProperty Prop(const QString& name, const QString& type, const QString& value = QString()) {
    TDBGpProperty p;
    p.Name = name;
    p.FullName = name;
    p.Type = type;
    p.Value = value;
    return p;
}

// Keeps the shape the observer was told of (children per parent) and checks
// that it matches the tree after every change: what an item model relies on.
class TShapeObserver : public TContextTreeObserver {
public:
    explicit TShapeObserver(const TContextTree& tree) : T(tree) {}
    QHash<const TContextNode*, int> Rows;
    int Changes = 0;
    int Layouts = 0;
    bool Broken = false;

    void BeginInsert(const TContextNode& parent, int first, int last) override {
        Broken |= first < 0 || first > int(parent.Children.size()) || last < first;
        FPending = {&parent, last - first + 1};
    }
    void EndInsert() override { Apply(); }
    void BeginRemove(const TContextNode& parent, int first, int last) override {
        Broken |= last >= int(parent.Children.size()) || first < 0;
        // Their addresses may come back for new nodes.
        auto forget = [&](auto& self, const TContextNode& n) -> void {
            Rows.remove(&n);
            for (const auto& c : n.Children)
                self(self, *c);
        };
        for (int i = first; i <= last && i < int(parent.Children.size()); ++i)
            forget(forget, *parent.Children[size_t(i)]);
        FPending = {&parent, -(last - first + 1)};
    }
    void EndRemove() override { Apply(); }
    void NodeChanged(const TContextNode&) override { ++Changes; }
    void EndLayout() override { ++Layouts; }

    // The counts heard match the tree, and every row number is its place.
    bool Matches() const {
        bool ok = !Broken;
        auto walk = [&](auto& self, const TContextNode& n) -> void {
            ok &= Rows.value(&n, 0) == int(n.Children.size());
            for (size_t i = 0; i < n.Children.size(); ++i) {
                ok &= n.Children[i]->Row == int(i) && n.Children[i]->Parent == &n;
                ok &= T.Find(n.Children[i]->Id) == n.Children[i].get();
                self(self, *n.Children[i]);
            }
        };
        walk(walk, T.Root());
        return ok;
    }

private:
    void Apply() {
        // Nodes inserted whole bring their children: count them too.
        const TContextNode* parent = FPending.first;
        Rows[parent] += FPending.second;
        auto fill = [&](auto& self, const TContextNode& n) -> void {
            Rows[&n] = int(n.Children.size());
            for (const auto& c : n.Children)
                self(self, *c);
        };
        if (FPending.second > 0)
            for (const auto& c : parent->Children)
                if (!Rows.contains(c.get()))
                    fill(fill, *c);
    }
    const TContextTree& T;
    std::pair<const TContextNode*, int> FPending{nullptr, 0};
};

// A tree whose every change a shape observer checks.
struct TObservedTree {
    TContextTree Tree{0};
    TShapeObserver Shape{Tree};
    TObservedTree() { Tree.SetObserver(&Shape); }
};

} // namespace

class TstDBGpContextTree : public QObject {
    Q_OBJECT

private slots:
    void lineTexts_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("text");
        QTest::newRow("array counts the engine's children")
            << "$big" << QStringLiteral("$big = {array} [40]");
        QTest::newRow("object") << "$p" << QStringLiteral("$p = {Point} [3]");
        QTest::newRow("uninitialised") << "$later" << QStringLiteral("$later = ");
        QTest::newRow("UTF-8 string") << "$greeting" << QStringLiteral("$greeting = Grüße €");
        QTest::newRow("int") << "$n" << QStringLiteral("$n = 41");
        QTest::newRow("cut string")
            << "$long" << QStringLiteral("$long = ") + QString(512, u'x') + u'…';
    }
    void lineTexts() {
        QFETCH(QString, prefix);
        QFETCH(QString, text);
        TContextTree tree(0);
        Rebuild(tree, QStringLiteral("views_local.xml"));
        QCOMPARE(Top(tree, prefix + u' ')->Text, text);
    }

    // The whole tree of the recorded stop: the top level in the user's
    // order, lower levels sorted once by plain text, a page of 15 with the
    // rest to fetch, the depth cut at the third level.
    void recordedStop() {
        TObservedTree o;
        TContextTree& tree = o.Tree;
        TShapeObserver& shape = o.Shape;
        QCOMPARE(Rebuild(tree, QStringLiteral("views_local.xml")).size(), size_t(0));
        QVERIFY(shape.Matches());
        const QStringList dump = tree.Dump();
        QCOMPARE(dump.mid(0, 4),
                 QStringList({"$arr = {array} [2]", "  a b = blank",
                              QStringLiteral("  ключ = значение"), "$big = {array} [40]"}));
        // Code-unit order at the first rebuild: "10 = 11" before "2 = 3".
        QCOMPARE(dump.mid(4, 4), QStringList({"  0 = 1", "  1 = 2", "  10 = 11", "  11 = 12"}));
        QCOMPARE(dump.value(19), QStringLiteral("  … 25 more"));
        QCOMPARE(dump.mid(20, 4), QStringList({"$deep = {array} [1]", "  l1 = {array} [1]",
                                               "    l2 = {array} [1]", "      l3 = {array} [1]"}));
        QCOMPARE(dump.mid(24, 2),
                 QStringList({QStringLiteral("$greeting = Grüße €"), "$later = "}));
        QCOMPARE(dump.mid(27),
                 QStringList({"$n = 41", "$p = {Point} [3]", QStringLiteral("  label = Grüße €"),
                              "  tags = {array} [2]", "    0 = a", "    1 = b", "  x = 1"}));
        TContextNode* l3 = Child(Child(Child(Top(tree, "$deep"), "l1"), "l2"), "l3");
        QVERIFY(l3->CanFetchChildren());
        QVERIFY(!Top(tree, "$arr")->CanFetchChildren());
    }

    // A step that changes $n: only its node is new; an expanded array whose
    // count did not change stays expanded with the same node.
    void stepReplacesOnlyTheChangedNode() {
        TObservedTree o;
        TContextTree& tree = o.Tree;
        TShapeObserver& shape = o.Shape;
        Rebuild(tree, QStringLiteral("views_local.xml"));
        TContextNode* arr = Top(tree, "$arr");
        tree.Expand(*arr);
        QHash<QString, quint64> ids;
        for (const auto& c : tree.Root().Children)
            ids[c->Name] = c->Id;
        const quint64 euro = Child(arr, QStringLiteral("ключ"))->Id;

        QCOMPARE(Rebuild(tree, QStringLiteral("views_local_after_step.xml")).size(), size_t(0));
        QVERIFY(shape.Matches());
        QStringList replaced;
        for (const auto& c : tree.Root().Children)
            if (ids.value(c->Name) != c->Id)
                replaced << c->Text;
        QCOMPARE(replaced, QStringList{"$n = 42"});
        QCOMPARE(Top(tree, "$arr")->Id, ids["$arr"]);
        QVERIFY(Top(tree, "$arr")->Expanded);
        QCOMPARE(Child(Top(tree, "$arr"), QStringLiteral("ключ"))->Id, euro);
        QCOMPARE(tree.Find(ids["$n"]), nullptr);
        // The new node sits at its sorted place among the top level.
        QCOMPARE(tree.Dump().filter(QRegularExpression("^\\+?\\$")),
                 QStringList({"+$arr = {array} [2]", "$big = {array} [40]", "$deep = {array} [1]",
                              QStringLiteral("$greeting = Grüße €"),
                              "$later = ", QStringLiteral("$long = ") + QString(512, u'x') + u'…',
                              "$n = 42", "$p = {Point} [3]"}));
    }

    // 40 elements at 15 a page: "… N more" fetches the next page until all
    // are there; an expanded array keeps its pages across a stop and asks
    // for them again.
    void pages() {
        TObservedTree o;
        TContextTree& tree = o.Tree;
        TShapeObserver& shape = o.Shape;
        Rebuild(tree, QStringLiteral("views_local.xml"));
        TContextNode* big = Top(tree, "$big");
        QCOMPARE(big->Children.size(), size_t(16));
        const auto fetch1 = tree.Activate(*big->Children.back());
        QVERIFY(fetch1);
        QCOMPARE(*fetch1, (TContextFetch{big->Id, "$big", 1, false}));
        QCOMPARE(tree.FetchCommand(*fetch1).Cmd, "property_get -n $big -p 1");
        tree.Merge(*fetch1, Parsed("views_big_page1.xml").Properties[0]);
        QVERIFY(shape.Matches());
        QCOMPARE(big->Children.size(), size_t(31));
        QCOMPARE(big->Children[15]->Text, "15 = 16"); // appended, not sorted
        QCOMPARE(big->Children.back()->Text, QStringLiteral("… 10 more"));
        const auto fetch2 = tree.Activate(*big->Children.back());
        QCOMPARE(fetch2->Page, 2);
        tree.Merge(*fetch2, Parsed("views_big_page2.xml").Properties[0]);
        QVERIFY(shape.Matches());
        QCOMPARE(big->Children.size(), size_t(40));
        QVERIFY(!big->Children.back()->IsMore);
        QCOMPARE(big->Children.back()->Text, "39 = 40");
        // The same page twice changes nothing.
        tree.Merge(*fetch2, Parsed("views_big_page2.xml").Properties[0]);
        QCOMPARE(big->Children.size(), size_t(40));

        tree.Expand(*big);
        const auto again = Rebuild(tree, QStringLiteral("views_local_after_step.xml"));
        QVERIFY(shape.Matches());
        QCOMPARE(again, (std::vector<TContextFetch>{{big->Id, "$big", 1, false},
                                                    {big->Id, "$big", 2, false}}));
        QCOMPARE(Top(tree, "$big"), big);
        QCOMPARE(big->Children.size(), size_t(40));
        // Collapsed, the extra pages go and the page of the answer stays.
        tree.Collapse(*big);
        QCOMPARE(Rebuild(tree, QStringLiteral("views_local_after_step.xml")).size(), size_t(0));
        QCOMPARE(big->Children.size(), size_t(16));
        QVERIFY(shape.Matches());
    }

    // Below the depth limit the node has children that were not sent:
    // expanding fetches them by the engine's full name, five levels down.
    void depthCutFetchedOnExpand() {
        TObservedTree o;
        TContextTree& tree = o.Tree;
        TShapeObserver& shape = o.Shape;
        Rebuild(tree, QStringLiteral("views_local.xml"));
        TContextNode* l3 = Child(Child(Child(Top(tree, "$deep"), "l1"), "l2"), "l3");
        const auto fetch = tree.Expand(*l3);
        QVERIFY(fetch);
        QCOMPARE(tree.FetchCommand(*fetch).Cmd,
                 QStringLiteral("property_get -n \"$deep[\\\"l1\\\"][\\\"l2\\\"][\\\"l3\\\"]\""));
        QCOMPARE(tree.Merge(*fetch, Parsed("views_deep.xml").Properties[0]).size(), size_t(0));
        QVERIFY(shape.Matches());
        QCOMPARE(tree.Dump().mid(20, 7),
                 QStringList({"$deep = {array} [1]", "  l1 = {array} [1]", "    l2 = {array} [1]",
                              "      +l3 = {array} [1]", "        l4 = {array} [1]",
                              "          l5 = {array} [1]", "            l6 = bottom"}));
        QVERIFY(!tree.Expand(*l3)); // held: nothing to fetch

        // The next stop sends l3 without children again: they stay and are
        // fetched anew; a collapsed one loses them.
        const auto refetch = Rebuild(tree, QStringLiteral("views_local_after_step.xml"));
        QCOMPARE(refetch, (std::vector<TContextFetch>{{l3->Id, l3->FullName, 0, false}}));
        QCOMPARE(l3->Children.size(), size_t(1));
        tree.Collapse(*l3);
        Rebuild(tree, QStringLiteral("views_local_after_step.xml"));
        QCOMPARE(l3->Children.size(), size_t(0));
        QVERIFY(l3->CanFetchChildren());
        QVERIFY(shape.Matches());
    }

    // A string cut at the data limit ends in "…"; a double click fetches it
    // whole with -m 0.
    void cutStringWhole() {
        TObservedTree o;
        TContextTree& tree = o.Tree;
        TShapeObserver& shape = o.Shape;
        Rebuild(tree, QStringLiteral("views_local.xml"));
        TContextNode* lng = Top(tree, "$long");
        QVERIFY(lng->Cut);
        const auto fetch = tree.Activate(*lng);
        QVERIFY(fetch && fetch->Whole);
        QCOMPARE(tree.FetchCommand(*fetch).Cmd, "property_get -n $long -m 0");
        tree.Merge(*fetch, Parsed("views_long_whole.xml").Properties[0]);
        QCOMPARE(lng->Text, QStringLiteral("$long = ") + QString(600, u'x'));
        QCOMPARE(shape.Changes, 1);
        QVERIFY(!tree.Activate(*lng));
        QVERIFY(!tree.Activate(*Top(tree, "$n")));
    }

    // The global tree names its context in every fetch.
    void globalFetches() {
        TContextTree tree(1);
        Rebuild(tree, QStringLiteral("views_global.xml"));
        TContextNode* server = Top(tree, "$_SERVER");
        const auto fetch = tree.Activate(*server->Children.back());
        QVERIFY(!fetch); // ten children: one page holds them
        const auto expand = tree.Expand(*server);
        QVERIFY(!expand);
        TContextFetch f{server->Id, server->FullName, 1, false};
        QCOMPARE(tree.FetchCommand(f).Cmd, "property_get -n $_SERVER -c 1 -p 1");
    }

    // The top level in the user's order with case ignored at every rebuild;
    // below it, new children are appended after the first sort.
    void sorting() {
        TObservedTree o;
        TContextTree& tree = o.Tree;
        TShapeObserver& shape = o.Shape;
        TDBGpProperty arr = Prop("$list", "array");
        arr.NumChildren = 2;
        arr.Properties = {Prop("b", "int", "2"), Prop("a", "int", "1")};
        tree.Rebuild({Prop("$b", "int", "1"), Prop("$A", "int", "1"), arr, Prop("$c", "int", "1")});
        QCOMPARE(tree.Dump(), QStringList({"$A = 1", "$b = 1", "$c = 1", "$list = {array} [2]",
                                           "  a = 1", "  b = 2"}));
        arr.Properties = {Prop("b", "int", "2"), Prop("0", "int", "0"), Prop("a", "int", "1")};
        tree.Rebuild({Prop("$b", "int", "1"), Prop("$a0", "int", "1"), arr, Prop("$A", "int", "1"),
                      Prop("$c", "int", "1")});
        QCOMPARE(tree.Dump(),
                 QStringList({"$A = 1", "$a0 = 1", "$b = 1", "$c = 1", "$list = {array} [2]",
                              "  a = 1", "  b = 2", "  0 = 0"}));
        QVERIFY(shape.Matches());
        QVERIFY(shape.Layouts >= 2);
    }

    // Elements without a type are skipped with what is below them; an empty
    // answer (error 301, a clear) empties the tree.
    void skipAndClear() {
        TObservedTree o;
        TContextTree& tree = o.Tree;
        TShapeObserver& shape = o.Shape;
        TDBGpProperty odd = Prop("$odd", QString());
        odd.Properties = {Prop("inner", "int", "1")};
        tree.Rebuild({odd, Prop("$x", "int", "1")});
        QCOMPARE(tree.Dump(), QStringList{"$x = 1"});
        const quint64 x = tree.Root().Children[0]->Id;
        tree.Clear();
        QCOMPARE(tree.Dump(), QStringList());
        QCOMPARE(tree.Find(x), nullptr);
        QVERIFY(shape.Matches());
    }

    // Counts and pages are the engine's: huge ones overflow nothing, page
    // numbers it makes up fetch nothing, an answer to no page it was asked
    // for is dropped.
    void hostileCounts() {
        TObservedTree o;
        TDBGpProperty arr = Prop("$a", "array");
        arr.Children = true;
        arr.NumChildren = std::numeric_limits<int>::max();
        arr.PageSize = 1 << 30;
        arr.Page = std::numeric_limits<int>::max();
        arr.Properties = {Prop("0", "int", "1")};
        o.Tree.Rebuild({arr});
        TContextNode* a = o.Tree.Root().Children[0].get();
        QCOMPARE(a->Pages, 1);
        QCOMPARE(a->Children.back()->Text,
                 QStringLiteral("… %1 more").arg((1LL << 31) - 1 - (1 << 30)));
        o.Tree.Expand(*a);
        const auto more = o.Tree.Activate(*a->Children.back());
        QCOMPARE(more->Page, 1);
        TDBGpProperty page = arr;
        page.Properties = {Prop("1", "int", "2")};
        o.Tree.Merge(*more, page);
        QCOMPARE(a->Pages, 2);
        QVERIFY(!a->Children.back()->IsMore); // two pages hold more than the count
        // An expanded array asks again for its two pages, no more.
        QCOMPARE(o.Tree.Rebuild({arr}).size(), size_t(1));
        QCOMPARE(o.Tree.Merge({a->Id, "$a", 5, false}, page).size(), size_t(0));
        QCOMPARE(a->Pages, 2);
        QVERIFY(o.Shape.Matches());
    }

    // Answers for a node that went meanwhile are dropped.
    void fetchForDeletedNode() {
        TContextTree tree(0);
        Rebuild(tree, QStringLiteral("views_local.xml"));
        TContextNode* big = Top(tree, "$big");
        const auto fetch = tree.Activate(*big->Children.back());
        tree.Clear();
        QCOMPARE(tree.Merge(*fetch, Parsed("views_big_page1.xml").Properties[0]).size(), size_t(0));
        QCOMPARE(tree.Dump(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstDBGpContextTree)
#include "tst_dbgpcontexttree.moc"
