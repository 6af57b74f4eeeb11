// The Edit menu and the editor's context menu of the main window: what each
// command does to the active document and the clipboard, and when each is
// enabled.
#include "core/syntax/ScannerProbe.h"
#include "ui/EditWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace quillet;

// Every test gets its own window with one document from TEditWindow. In these texts "|" stands for
// a line break, and a TPos holds a column counted from 1 and then a line counted from 0.
class TstEditCommands : public QObject, public TEditWindow {
    Q_OBJECT

    void Select(TPos from, TPos to) {
        M().SetSelection(from, to);
        // As a mouse release leaves the commands.
        FEdit->MouseUp();
    }
    // Cut, Copy and Delete of both menus, the entries that need a selection. Paste and Select All
    // are left out because they stay enabled without one.
    QList<QAction*> SelectionActions() const {
        return {FForm->ItCut, FForm->ItCopy, FForm->ItDelete,
                FForm->pmCut, FForm->pmCopy, FForm->pmDelete};
    }
    // A failing QCOMPARE leaves only this helper. The failure is recorded, but the calling test
    // runs on.
    void CompareSelectionCommands(bool on) {
        for (QAction* a : SelectionActions())
            QCOMPARE(a->isEnabled(), on);
    }

private slots:
    // Runs before each test and each data row. The known text "clip" lets a test see whether a
    // command touched the clipboard.
    void init() {
        QVERIFY(Open());
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    }
    // Qt Test calls this after a failed test too, so no window is carried into the next one.
    void cleanup() { Close(); }

    void withoutSelection() {
        SetText(QStringLiteral("abc"), TPos{2, 0});
        CompareSelectionCommands(false);
        QVERIFY(FForm->ItPaste->isEnabled());
        QVERIFY(FForm->pmPaste->isEnabled());
        QVERIFY(FForm->ItSelectAll->isEnabled());
        QVERIFY(!FForm->ItUndo->isEnabled());
        QVERIFY(!FForm->ItRedo->isEnabled());
    }

    // The context-menu entries act through the main items of their names.
    void commands_data() {
        QTest::addColumn<bool>("popup");
        QTest::newRow("main menu") << false;
        QTest::newRow("context menu") << true;
    }
    // One chain of edits in which each step starts from the text and caret the step before left,
    // so the order of the blocks matters.
    void commands() {
        QFETCH(bool, popup);
        QAction* cut = popup ? FForm->pmCut : FForm->ItCut;
        QAction* copy = popup ? FForm->pmCopy : FForm->ItCopy;
        QAction* paste = popup ? FForm->pmPaste : FForm->ItPaste;
        QAction* del = popup ? FForm->pmDelete : FForm->ItDelete;
        QAction* all = popup ? FForm->pmSelectAll : FForm->ItSelectAll;

        SetText(QStringLiteral("one|two|three"), TPos{1, 0});
        Select(TPos{3, 1}, TPos{2, 0}); // made from bottom to top
        CompareSelectionCommands(true);
        copy->trigger();
        // From column 2 of "one" up to, but not including, column 3 of "two"; copied lines are
        // joined with CRLF whatever the direction of the selection.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ne\r\ntw"));
        QCOMPARE(Lines(M()), QStringLiteral("one|two|three"));
        QVERIFY(!FEdit->Modified());

        cut->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ne\r\ntw"));
        // The "o" before the selection and the "o" after it close up into one line.
        QCOMPARE(Lines(M()), QStringLiteral("oo|three"));
        QCOMPARE(M().CaretPos(), (TPos{2, 0}));
        QVERIFY(FEdit->Modified());
        CompareSelectionCommands(false);

        paste->trigger();
        QCOMPARE(Lines(M()), QStringLiteral("one|two|three"));
        // The paste went in at {2, 0}, and the caret ends behind the pasted "tw", at column 3 of
        // the second line.
        QCOMPARE(M().CaretPos(), (TPos{3, 1}));

        // The end column is exclusive: columns 1 and 2 of "three" go, which leaves "ree".
        Select(TPos{1, 2}, TPos{3, 2});
        del->trigger();
        QCOMPARE(Lines(M()), QStringLiteral("one|two|ree"));
        CompareSelectionCommands(false);

        all->trigger();
        QCOMPARE(FEdit->GetSelectedText(), QStringLiteral("one\r\ntwo\r\nree"));
        CompareSelectionCommands(true);

        // Cut, paste and delete are one undo step each; copy and select all add none.
        QCOMPARE(M().GetUndoCount(), 3);
        for (int i = 0; i < 3; ++i)
            FForm->ItUndo->trigger();
        QCOMPARE(Lines(M()), QStringLiteral("one|two|three"));
        QVERIFY(!FForm->ItUndo->isEnabled());
        QVERIFY(FForm->ItRedo->isEnabled());
        for (int i = 0; i < 3; ++i)
            FForm->ItRedo->trigger();
        QCOMPARE(Lines(M()), QStringLiteral("one|two|ree"));
        QVERIFY(!FForm->ItRedo->isEnabled());
    }

    // Replaces "bcd" in "abcdef", so "a" and "ef" must end up around the pasted text.
    void pasteOverSelection() {
        SetText(QStringLiteral("abcdef"));
        Select(TPos{2, 0}, TPos{5, 0});
        QGuiApplication::clipboard()->setText(QStringLiteral("X\nY\rZ\tW"));
        FForm->ItPaste->trigger();
        // A lone LF and a lone CR both break the line, and the tab arrives as two spaces.
        QCOMPARE(Lines(M()), QStringLiteral("aX|Y|Z  Wef"));
        QVERIFY(!FEdit->TextSelected());
        // Nothing left to cut: the clipboard cannot be emptied by Cut.
        CompareSelectionCommands(false);
        // The removed selection and the inserted text are two actions.
        FForm->ItUndo->trigger();
        QCOMPARE(Lines(M()), QStringLiteral("aef"));
        FForm->ItUndo->trigger();
        QCOMPARE(Lines(M()), QStringLiteral("abcdef"));
    }

    // Pasting nothing still counts as an edit: the text is the same, yet the document is modified
    // and has one undo step.
    void pasteEmptyClipboard() {
        SetText(QStringLiteral("ab"), TPos{2, 0});
        QGuiApplication::clipboard()->clear();
        FForm->ItPaste->trigger();
        QCOMPARE(Lines(M()), QStringLiteral("ab"));
        QVERIFY(FEdit->Modified());
        QCOMPARE(M().GetUndoCount(), 1);
    }

    void copyWithoutSelectionEmptiesTheClipboard() {
        SetText(QStringLiteral("ab"), TPos{2, 0});
        QVERIFY(!FForm->ItCopy->isEnabled());
        // The handler is called directly because the action is disabled. It replaces the "clip"
        // set by init with an empty text.
        FForm->ItCopyClick();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void cutBehindTheScanKeepsEverything() {
        SetText(QStringLiteral("a|b|c"));
        Select(TPos{1, 2}, TPos{2, 2});
        TScannerProbe::SetLineNo(M().FScanner, 1);
        FForm->ItCut->trigger();
        QCOMPARE(Lines(M()), QStringLiteral("a|b|c"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clip"));
        FForm->ItDelete->trigger();
        FForm->ItPaste->trigger();
        QCOMPARE(Lines(M()), QStringLiteral("a|b|c"));
        QVERIFY(!FEdit->Modified());
    }

    // The undo moves the text away from the state that was committed, so the document counts as
    // modified again and can be saved.
    void undoAfterSaveMarksModified() {
        SetText(QString());
        M().TypeChars(QStringLiteral("ab"));
        FEdit->CommitModify();
        FForm->ItUndo->trigger();
        QVERIFY(FEdit->Modified());
        QVERIFY(FForm->ItSave->isEnabled());
    }

    void commandsWithoutDocument() {
        FForm->ItClose->trigger();
        // The editor does not have to be gone when the trigger returns, so the check keeps the
        // event loop running until it is.
        QTRY_VERIFY(!FForm->ActiveEdit());
        for (QAction* a : {FForm->ItUndo, FForm->ItRedo, FForm->ItCut, FForm->ItCopy,
                           FForm->ItPaste, FForm->ItDelete, FForm->ItSelectAll})
            a->trigger(); // enabled or not, nothing may break
        QVERIFY(!FForm->ItPaste->isEnabled());
    }
};

QTEST_MAIN(TstEditCommands)
#include "tst_editcommands.moc"
