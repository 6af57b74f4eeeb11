// The Find/Replace window in a shown main window with real documents: what
// opening puts into it, its status texts, the mirrored pages, the keyboard,
// the paste buttons and the editing keys in its boxes, the editor it works
// on as tabs come and go, the windows that close each other, and a Replace
// All made inside the yield of a running scan pass.
#include "core/editor/Search.h"
#include "core/syntax/KeywordLists.h"
#include "core/syntax/ScannerProbe.h"
#include "ui/EditWindow.h"
#include "ui/ScriptedPrompts.h"
#include "ui/app/TabControl.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/StyleConfigurator.h"
#include "ui/search/SearchForm.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace quillet;

class TstSearchForm : public QObject, public TEditWindow {
    Q_OBJECT

    TSearchForm* S() const { return FForm->SearchForm; }

    // "Find..." or "Replace..." given in the main window, as a user does;
    // true once the search window is the active one.
    bool OpenSearch(bool replace) {
        FForm->activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == FForm; }))
            return false;
        (replace ? FForm->ItReplace : FForm->ItFind)->trigger();
        return S()->isVisible() &&
               QTest::qWaitFor([this] { return QApplication::activeWindow() == S(); });
    }

    // What no key in the window may change in the document.
    struct TSnapshot {
        QString Lines;
        TSelRange Selection;
        int Undo = 0;
        int Redo = 0;
        bool Modified = false;
        bool operator==(const TSnapshot& o) const {
            return Lines == o.Lines && Selection.Anchor == o.Selection.Anchor &&
                   Selection.End == o.Selection.End && Undo == o.Undo && Redo == o.Redo &&
                   Modified == o.Modified;
        }
    };
    TSnapshot Doc() {
        return {quillet::Lines(M()), M().SelectedRange(), M().GetUndoCount(), M().GetRedoCount(),
                M().Modified()};
    }

private slots:
    void init() { QVERIFY(Open()); }
    void cleanup() { Close(); }

    void opening() {
        QVERIFY(FForm->ItFind->isEnabled());
        QVERIFY(FForm->ItReplace->isEnabled());
        SetText("foo bar|baz");
        M().SetSelection(TPos{8, 0}, TPos{5, 0});
        QVERIFY(OpenSearch(false));
        QCOMPARE(S()->windowTitle(), QStringLiteral("Find"));
        QCOMPARE(S()->PageControl->currentWidget(), S()->FindPage);
        QCOMPARE(S()->size(), QSize(360, 236));
        QCOMPARE(S()->FindEdit->text(), QStringLiteral("bar"));
        QCOMPARE(S()->FindReplEdit->text(), QStringLiteral("bar"));
        QCOMPARE(QApplication::focusWidget(), S()->FindEdit);
        QCOMPARE(S()->FindEdit->selectedText(), QStringLiteral("bar"));
        QCOMPARE(S()->PHPEditor.data(), FEdit);

        // A selection over two lines: the boxes stay empty, also the
        // replacement of the last opening.
        S()->ReplaceEdit->setText(QStringLiteral("old"));
        S()->CalcBtnClick();
        QVERIFY(!S()->FindStatusText().isEmpty());
        S()->hide();
        M().SetSelection(TPos{2, 0}, TPos{2, 1});
        QVERIFY(OpenSearch(true));
        QCOMPARE(S()->windowTitle(), QStringLiteral("Replace"));
        QCOMPARE(S()->PageControl->currentWidget(), S()->ReplacePage);
        QCOMPARE(S()->FindReplEdit->text(), QString());
        QCOMPARE(S()->ReplaceEdit->text(), QString());
        QCOMPARE(QApplication::focusWidget(), S()->FindReplEdit);
        QCOMPARE(S()->FindStatusText(), QString());
    }

    void statusTexts() {
        SetText("foo a foo|b foo");
        QVERIFY(OpenSearch(false));
        S()->FindEdit->setText(QStringLiteral("foo"));
        S()->CalcBtnClick();
        QCOMPARE(S()->FindStatusText(), QStringLiteral("3 matches"));
        for (const TPos want : {TPos{1, 0}, TPos{7, 0}, TPos{3, 1}}) {
            S()->FindBtnClick();
            QCOMPARE(S()->FindStatusText(), QString());
            QCOMPARE(M().SelectedRange().Anchor, want);
        }
        S()->FindBtnClick();
        QCOMPARE(S()->FindStatusText(), QStringLiteral("Can not find the text\"foo\""));
        QCOMPARE(M().SelectedRange().Anchor, (TPos{3, 1}));

        // Not from the cursor: always the first.
        S()->FindFromCursorBox->setChecked(false);
        S()->FindBtnClick();
        QCOMPARE(M().SelectedRange().Anchor, (TPos{1, 0}));
        S()->FindBtnClick();
        QCOMPARE(M().SelectedRange().Anchor, (TPos{1, 0}));
        S()->FindFromCursorBox->setChecked(true);

        // An empty text shows nothing.
        S()->FindEdit->clear();
        S()->FindBtnClick();
        QCOMPARE(S()->FindStatusText(), QString());
        S()->CalcBtnClick();
        QCOMPARE(S()->FindStatusText(), QString());

        // Replace All says how many, also none and for an empty text.
        S()->PageControl->setCurrentWidget(S()->ReplacePage);
        S()->FindReplEdit->setText(QStringLiteral("foo"));
        S()->ReplaceEdit->setText(QStringLiteral("x"));
        S()->ReplaceFromCursorBox->setChecked(false);
        S()->ReplaceAllBtnClick();
        QCOMPARE(S()->ReplaceStatusText(), QStringLiteral("3 occurrences were replaced"));
        QCOMPARE(quillet::Lines(M()), QStringLiteral("x a x|b x"));
        S()->ReplaceAllBtnClick();
        QCOMPARE(S()->ReplaceStatusText(), QStringLiteral("0 occurrences were replaced"));
        S()->FindReplEdit->clear();
        S()->ReplaceAllBtnClick();
        QCOMPARE(S()->ReplaceStatusText(), QStringLiteral("0 occurrences were replaced"));
        // Replace shows nothing.
        S()->FindReplEdit->setText(QStringLiteral("x"));
        S()->ReplaceBtnClick();
        QCOMPARE(S()->ReplaceStatusText(), QString());
        QCOMPARE(quillet::Lines(M()), QStringLiteral("x a x|b x"));
    }

    void mirroredPages() {
        QVERIFY(OpenSearch(false));
        S()->FindEdit->setText(QStringLiteral("abc"));
        QCOMPARE(S()->FindReplEdit->text(), QStringLiteral("abc"));
        S()->FindReplEdit->setText(QStringLiteral("xyz"));
        QCOMPARE(S()->FindEdit->text(), QStringLiteral("xyz"));
        S()->CaseSensitiveReplaceBox->click();
        QVERIFY(S()->CaseSensitiveFindBox->isChecked());
        S()->FindFromCursorBox->click();
        QVERIFY(!S()->ReplaceFromCursorBox->isChecked());
        S()->FindBackwardRadio->click();
        QVERIFY(S()->ReplaceBackwardRadio->isChecked());
        QVERIFY(!S()->ReplaceForwardRadio->isChecked());
        S()->ReplaceForwardRadio->click();
        QVERIFY(S()->FindForwardRadio->isChecked());
        S()->PageControl->setCurrentWidget(S()->ReplacePage);
        QCOMPARE(S()->windowTitle(), QStringLiteral("Replace"));
        S()->PageControl->setCurrentWidget(S()->FindPage);
        QCOMPARE(S()->windowTitle(), QStringLiteral("Find"));
        // The options keep their states to the next opening.
        S()->hide();
        QVERIFY(OpenSearch(true));
        QVERIFY(S()->CaseSensitiveReplaceBox->isChecked());
        QVERIFY(!S()->ReplaceFromCursorBox->isChecked());
    }

    void keyboard() {
        SetText("ab ab ab");
        QVERIFY(OpenSearch(true));
        QTest::keyClicks(S()->FindReplEdit, QStringLiteral("ab"));
        QTest::keyClick(S()->FindReplEdit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), S()->ReplaceEdit);
        QTest::keyClicks(S()->ReplaceEdit, QStringLiteral("(x)"));
        // Enter on the Replace page presses nothing.
        QTest::keyClick(S()->ReplaceEdit, Qt::Key_Return);
        QCOMPARE(quillet::Lines(M()), QStringLiteral("ab ab ab"));
        QVERIFY(S()->isVisible());
        const QList<QWidget*> chain = {S()->ReplaceFromCursorBox, S()->CaseSensitiveReplaceBox,
                                       S()->ReplaceForwardRadio, S()->ReplaceBtn,
                                       S()->ReplaceAllBtn};
        for (QWidget* next : chain) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(S()->ReplaceAllBtn, Qt::Key_Space);
        QCOMPARE(quillet::Lines(M()), QStringLiteral("(x) (x) (x)"));
        QCOMPARE(S()->ReplaceStatusText(), QStringLiteral("3 occurrences were replaced"));

        // The arrows choose the direction; the radios stay one stop.
        S()->ReplaceForwardRadio->setFocus();
        QTest::keyClick(S()->ReplaceForwardRadio, Qt::Key_Down);
        QVERIFY(S()->ReplaceBackwardRadio->isChecked());
        QCOMPARE(QApplication::focusWidget(), S()->ReplaceBackwardRadio);
        QTest::keyClick(S()->ReplaceBackwardRadio, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), S()->ReplaceBtn);
        QTest::keyClick(S()->ReplaceBtn, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), S()->ReplaceBackwardRadio);
        QTest::keyClick(S()->ReplaceBackwardRadio, Qt::Key_Up);
        QVERIFY(S()->ReplaceForwardRadio->isChecked());

        // Enter in the Find page's box finds; Escape hides the window.
        M().SetCursor(1, 0);
        S()->PageControl->setCurrentWidget(S()->FindPage);
        S()->FindEdit->setFocus();
        S()->FindEdit->setText(QStringLiteral("(x)"));
        QTest::keyClick(S()->FindEdit, Qt::Key_Return);
        QCOMPARE(M().SelectedRange().End, (TPos{4, 0}));
        QTest::keyClick(S()->FindEdit, Qt::Key_Escape);
        QVERIFY(!S()->isVisible());
    }

    void pasteKeepsOneLine() {
        SetText("x a  b");
        QVERIFY(OpenSearch(false));
        QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\r\nsecond line"));
        S()->FInsBtn->click();
        QCOMPARE(S()->FindEdit->text(), QStringLiteral("a\tb"));
        QCOMPARE(S()->FindReplEdit->text(), QStringLiteral("a\tb"));
        QGuiApplication::clipboard()->setText(QStringLiteral("new\nline"));
        S()->FRInsBtn->click();
        QCOMPARE(S()->FindEdit->text(), QStringLiteral("new"));
        QGuiApplication::clipboard()->setText(QStringLiteral("\rgone"));
        S()->RInsBtn->click();
        QCOMPARE(S()->ReplaceEdit->text(), QString());
        // A tab in the box is two blanks to the search.
        S()->FindEdit->setText(QStringLiteral("a\tb"));
        S()->FindBtnClick();
        QCOMPARE(M().SelectedRange().Anchor, (TPos{3, 0}));
        QCOMPARE(M().SelectedRange().End, (TPos{7, 0}));

        // Ctrl+V in the middle of a box: the pasted text up to its line
        // break, the rest of the box kept.
        S()->FindEdit->setFocus();
        S()->FindEdit->setText(QStringLiteral("XY"));
        S()->FindEdit->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("ab\r\ncd"));
        QTest::keyClick(S()->FindEdit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(S()->FindEdit->text(), QStringLiteral("XabY"));
        QCOMPARE(S()->FindEdit->cursorPosition(), 3);
    }

    void editingKeysStayInTheBox() {
        // Every command these keys could reach is enabled: Undo and Redo,
        // Cut, Copy, Delete and Paste.
        SetText("abc|def", TPos{2, 1});
        M().TypeChar(u'z');
        M().EndUndoRuns();
        M().TypeChar(u'y');
        M().Undo();
        M().SetSelection(TPos{1, 0}, TPos{3, 0});
        FForm->AssignActivDocWithMenu(FEdit);
        for (QAction* a : {FForm->ItUndo, FForm->ItRedo, FForm->ItCut, FForm->ItCopy,
                           FForm->ItDelete, FForm->ItPaste})
            QVERIFY(a->isEnabled());
        const TSnapshot doc = Doc();
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        QVERIFY(OpenSearch(true));
        for (QLineEdit* box : {S()->FindReplEdit, S()->ReplaceEdit, S()->FindEdit}) {
            S()->PageControl->setCurrentWidget(box == S()->FindEdit ? S()->FindPage
                                                                    : S()->ReplacePage);
            box->setFocus();
            QCOMPARE(QApplication::focusWidget(), box);
            box->setText(QStringLiteral("one"));
            box->selectAll();
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one"));
            QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
            QCOMPARE(box->text(), QString());
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->text(), QStringLiteral("oneone"));
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(box->text(), QStringLiteral("one"));
            box->setCursorPosition(0);
            QTest::keyClick(box, Qt::Key_Delete);
            QCOMPARE(box->text(), QStringLiteral("ne"));
            QVERIFY(Doc() == doc);
        }
    }

    void scannerGateHoldsNoBoxKey() {
        // The document's scan pass behind its caret holds the document's
        // keys back, never the window's.
        SetText("a|b|c|d", TPos{1, 3});
        QVERIFY(OpenSearch(false));
        TScannerProbe::SetLineNo(M().FScanner, 0);
        QTest::keyClicks(S()->FindEdit, QStringLiteral("xy"));
        QCOMPARE(S()->FindEdit->text(), QStringLiteral("xy"));
        QTest::keyClick(S()->FindEdit, Qt::Key_Backspace);
        QCOMPARE(S()->FindEdit->text(), QStringLiteral("x"));
        TScannerProbe::SetLineNo(M().FScanner, M().GetLineCount());
    }

    void followsTheSelectedTab() {
        SetText("one foo");
        TPHPEdit* first = FEdit;
        FForm->ItNewClick();
        TPHPEdit* second = FForm->ActiveEdit();
        QVERIFY(second != first);
        Load(second->Model(), QStringLiteral("two foo"));
        const int secondID = second->FID();
        QVERIFY(OpenSearch(false));
        QCOMPARE(S()->PHPEditor.data(), second);
        // Closing an unmodified tab leaves the window open; its next
        // button works on the tab that became active.
        FForm->ItClose->trigger();
        QVERIFY(S()->isVisible());
        QCOMPARE(S()->PHPEditor.data(), first);
        S()->FindEdit->setText(QStringLiteral("foo"));
        S()->FindBtnClick();
        QCOMPARE(first->Model().SelectedRange().Anchor, (TPos{5, 0}));
        QTRY_VERIFY(!FForm->PHPEdits[secondID]);
        S()->FindBtnClick();
        QCOMPARE(S()->FindStatusText(), QStringLiteral("Can not find the text\"foo\""));
        QCOMPARE(first->Model().SelectedRange().Anchor, (TPos{5, 0}));
    }

    void lastTabHidesIt() {
        QVERIFY(OpenSearch(false));
        FForm->ItClose->trigger();
        QVERIFY(!S()->isVisible());
        QVERIFY(!FForm->ItFind->isEnabled());
        QVERIFY(!FForm->ItReplace->isEnabled());
        QTRY_VERIFY(!FForm->PHPEdits[0]);
        // Nothing to work on: the buttons do nothing.
        S()->FindEdit->setText(QStringLiteral("x"));
        S()->FindBtnClick();
        S()->ReplaceAllBtnClick();
        QCOMPARE(S()->ReplaceStatusText(), QString());
    }

    void windowsCloseEachOther() {
        const QString stylesFile = StylesFilePath(FForm->DataFolder());
        QFile::remove(stylesFile);
        QVERIFY(OpenSearch(false));
        // The configurator's window is made on its first use.
        FForm->ItStyleConfigurator->trigger();
        TStyleConfiguratorForm* styles = FForm->StyleConfigurator;
        QVERIFY(styles);
        QVERIFY(styles->isVisible());
        QVERIFY(!S()->isVisible());
        QVERIFY(!QFile::exists(stylesFile));
        QVERIFY(OpenSearch(true));
        QVERIFY(!styles->isVisible());
        QVERIFY(QFile::exists(stylesFile)); // a shown configurator writes as it closes
        // A hidden one is left alone and writes nothing.
        QFile::remove(stylesFile);
        FForm->CloseAuxWindows(awAll);
        QVERIFY(!S()->isVisible());
        QVERIFY(!QFile::exists(stylesFile));

        // Closing a modified tab asks, with the windows closed first; so
        // does Close All.
        TScriptedPrompts prompts;
        M().TypeChar(u'x');
        QVERIFY(OpenSearch(false));
        prompts.Answers << TAnswer::Cancel;
        FForm->ItClose->trigger();
        QVERIFY(!S()->isVisible());
        QVERIFY(OpenSearch(false));
        prompts.Answers << TAnswer::Cancel;
        FForm->ItCloseAllClick();
        QVERIFY(!S()->isVisible());
        QCOMPARE(prompts.Asked.size(), 2);
    }

    void highlightMarksWhatTheCountCounts() {
        // A name in a string before the real one: the highlight and the
        // count take the same occurrences.
        SetText("<?php|echo \"foo\"; foo(1); foo_x(); foo");
        M().SetCursor(10000, 0);
        const int call = int(M().Line(1).toString().indexOf(QStringLiteral("foo("))) + 1;
        const TState state = M().FScanner.GetStatePos(call, 1);
        FEdit->FindAndSelectAll(QStringLiteral("foo"), state);
        QCOMPARE(FEdit->CalcAll(state, QStringLiteral("foo")), 2);
        FEdit->Update();
        const QImage img = FEdit->FPaintBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int marked = 0;
        for (qsizetype at = M().Line(1).toString().indexOf(u"foo"); at >= 0;
             at = M().Line(1).toString().indexOf(u"foo", at + 3)) {
            const int x = (int(at) + 1 - FEdit->FHorsStartPos) * FEdit->FCharWidth + 1;
            const int y = (1 - FEdit->FStartLine + 1) * FEdit->FLineHeight - 1;
            marked += img.pixelColor(x, y) == QColor(0xE6, 0xE6, 0xE6);
        }
        QCOMPARE(marked, 2);
    }

    void replaceAllInsideTheScanYield() {
        // A 50,000-line file's pass is past its middle when Replace All
        // leaves every tenth line's string open: the pass goes back and
        // ends with the records of a fresh full scan.
        QStringList lines{QStringLiteral("<?php")};
        for (int i = 1; i < 50000; ++i)
            lines << (i % 10 == 0 ? QStringLiteral("  $post = 'a';")
                                  : QStringLiteral("  echo $post->title; // %1").arg(i));
        M().LoadLines(lines);
        TScanner& scanner = M().FScanner;
        scanner.PrepareForLoad();
        const auto restore = qScopeGuard([&scanner] { scanner.FOnYield = nullptr; });
        int count = -1;
        int yieldedAt = -1;
        scanner.FOnYield = [&] {
            if (count < 0 && scanner.CurrentScanLineNo() >= 25000) {
                yieldedAt = scanner.CurrentScanLineNo();
                count = FEdit->ReplaceAll(QStringLiteral("'a'"), QStringLiteral("'a"), true, false,
                                          true);
            }
        };
        scanner.GoScan();
        QVERIFY(!scanner.InScan());
        QVERIFY(yieldedAt >= 25000);
        QCOMPARE(count, 4999);

        TEditorModel fresh;
        fresh.LoadLines(AllLines(M()));
        fresh.FScanner.AssignScanList(WordBoxInit());
        fresh.FScanner.SetScanMode(scanner.ScanMode());
        fresh.FScanner.PrepareForLoad();
        fresh.FScanner.GoScan();
        QCOMPARE(scanner.checkInvariants(), QString());
        QVERIFY(scanner.Dump(dfTable) == fresh.FScanner.Dump(dfTable));
        // The strings now run over the lines between: one of them is in a
        // string, as the fresh scan says.
        QCOMPARE(int(scanner.GetStatePos(10, 11)), int(ScanSingleQuoted));
    }
};

QTEST_MAIN(TstSearchForm)
#include "tst_searchform.moc"
