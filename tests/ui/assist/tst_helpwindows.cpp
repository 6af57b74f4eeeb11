// F1 and the Help menu in a real main window: the function help in both
// languages and where it shows nothing, what closes it, its place on the
// screen; the Short Help's lines, the About box's elements and links, and
// which commands close the two windows.
#include "ui/EditWindow.h"

#include "core/assist/HelpLookup.h"
#include "ui/ScriptedPrompts.h"
#include "ui/assist/AboutBox.h"
#include "ui/assist/HintWindows.h"
#include "ui/assist/ShortHelpForm.h"
#include "ui/editor/EditPaintBox.h"
#include "ui/editor/StyleConfigurator.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace quillet;

namespace {

const QString kAppData = QStringLiteral(QUILLET_TEST_DATA "/../../resources/AppData/");

} // namespace

class TstHelpWindows : public QObject, public TEditWindow {
    Q_OBJECT

    // F1 with the caret at the end of text (PHP code).
    void F1At(const QString& text) {
        FForm->ChangeScanMode(smPHP);
        const QStringList lines = text.split(u'|');
        SetText(text, TPos{int(lines.last().size()) + 1, int(lines.size()) - 1});
        QTest::keyClick(FEdit, Qt::Key_F1);
    }
    bool HintShown() const { return FForm->HHint && FForm->HHint->isVisible(); }

    // The window's data folder gets a fresh copy of the shipped help files
    // before each test (the program writes there too; never the sources).
    void CopyHelpFiles() {
        for (const char* lang : {"en", "ru"}) {
            const QString name = QStringLiteral("ShortHelp_%1.xml").arg(QLatin1String(lang));
            QFile::remove(FData.filePath(name));
            QVERIFY(QFile::copy(kAppData + name, FData.filePath(name)));
        }
    }

private slots:
    void init() {
        CopyHelpFiles();
        QVERIFY(Open());
    }
    void cleanup() { Close(); }

    void englishThenRussian() {
        F1At("<?php strlen");
        QVERIFY(HintShown());
        const QString en = ReadHelpText(kAppData, QStringLiteral("en"), QStringLiteral("strlen"));
        QCOMPARE(FForm->HHint->Hint, en);
        QVERIFY(en.startsWith(QStringLiteral("strlen(string $string):int\r\n")));
        // The document took no key.
        QCOMPARE(Lines(FEdit->Model()), QStringLiteral("<?php strlen"));

        FForm->ItLangRu->trigger();
        QCOMPARE(FForm->AssistSettings.HELP_PREF, QStringLiteral("ru"));
        QVERIFY(FForm->ItLangRu->isChecked());
        QVERIFY(!FForm->ItLangEn->isChecked());
        QTest::keyClick(FEdit, Qt::Key_F1);
        QVERIFY(HintShown());
        QCOMPARE(FForm->HHint->Hint,
                 ReadHelpText(kAppData, QStringLiteral("ru"), QStringLiteral("strlen")));
        QVERIFY(FForm->HHint->Hint != en);

        FForm->ItLangEn->trigger();
        QCOMPARE(FForm->AssistSettings.HELP_PREF, QStringLiteral("en"));
        // A language the program does not know reads English.
        FForm->AssistSettings.HELP_PREF = QStringLiteral("xx");
        QTest::keyClick(FEdit, Qt::Key_F1);
        QVERIFY(HintShown());
        QCOMPARE(FForm->HHint->Hint, en);
    }

    void nothingToShow_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a variable") << "<?php $strlen";
        QTest::newRow("a string") << "<?php 'strlen";
        QTest::newRow("a user function") << "<?php function mine() {}|mine";
        QTest::newRow("column 1") << "";
    }
    void nothingToShow() {
        QFETCH(QString, text);
        F1At(text);
        QVERIFY(!FForm->HHint);
    }

    void brokenOrMissingFiles() {
        const QString en = FData.filePath(QStringLiteral("ShortHelp_en.xml"));
        QVERIFY(QFile::remove(en));
        F1At("<?php strlen");
        QVERIFY(!FForm->HHint); // no file
        const auto write = [&en](const QByteArray& bytes) {
            QFile f(en);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write("<FName>strlen</FName><Desc>no end\r\n");
        QTest::keyClick(FEdit, Qt::Key_F1);
        QVERIFY(!FForm->HHint); // no closing mark
        write("<FName>strlen</FName><Desc> \r\n</Desc>\r\n");
        QTest::keyClick(FEdit, Qt::Key_F1);
        QVERIFY(!FForm->HHint); // an empty description
        write("<FName>strlen</FName><Desc>Own words.</Desc>\r\n");
        QTest::keyClick(FEdit, Qt::Key_F1);
        QVERIFY(HintShown());
        QCOMPARE(FForm->HHint->Hint, QStringLiteral("Own words."));
    }

    void keyClickAndWheelClose() {
        F1At("<?php strlen");
        QVERIFY(HintShown());
        QPointer<THelpHint> hint = FForm->HHint.data();
        // The key closes the hint first and is then typed.
        QTest::keyClick(FEdit, Qt::Key_A);
        QVERIFY(!FForm->HHint);
        QVERIFY(!hint || !hint->isVisible());
        QTRY_VERIFY(!hint);
        QCOMPARE(Lines(FEdit->Model()), QStringLiteral("<?php strlena"));

        QTest::keyClick(FEdit, Qt::Key_Backspace);
        // A click may move the caret: End takes it back behind the name.
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::keyClick(FEdit, Qt::Key_End);
            QTest::keyClick(FEdit, Qt::Key_F1);
            QVERIFY(HintShown());
            QTest::mouseClick(FEdit->FPaintBox, button, {}, QPoint(5, 5));
            QVERIFY(!FForm->HHint);
        }
        // A middle button leaves it.
        QTest::keyClick(FEdit, Qt::Key_End);
        QTest::keyClick(FEdit, Qt::Key_F1);
        QVERIFY(HintShown());
        QTest::mouseClick(FEdit->FPaintBox, Qt::MiddleButton, {}, QPoint(5, 5));
        QVERIFY(HintShown());

        QTest::keyClick(FEdit, Qt::Key_End);
        QTest::keyClick(FEdit, Qt::Key_F1);
        QVERIFY(HintShown());
        QWheelEvent wheel(QPointF(5, 5), FEdit->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(FEdit->FPaintBox, &wheel);
        QVERIFY(!FForm->HHint);
    }

    void placeAndSize() {
        F1At("<?php strlen");
        QVERIFY(HintShown());
        THelpHint* hint = FForm->HHint;
        const THelpLayout& layout = hint->Layout();
        QCOMPARE(layout.Rows, WrapHelpText(hint->Hint).Rows);
        QCOMPARE(hint->size(), QSize(layout.Width, layout.Height));
        QCOMPARE(layout.Width, 700);
        QVERIFY(layout.Rows.size() >= 2); // the signature, then the text
        QVERIFY(hint->screen()->availableGeometry().contains(hint->geometry()));
        // Below the caret line.
        const int caretBottom = FEdit->mapToGlobal(QPoint(0, FEdit->FLineHeight)).y();
        QCOMPARE(hint->y(), caretBottom);
    }

    // At the screen's bottom right the hint goes above the caret line and
    // left of the right edge, inside the screen.
    void atTheScreenEdge() {
        const QRect area = CaretAtScreenCorner(QStringLiteral("<?php strlen"));
        QVERIFY(!area.isEmpty());
        QTest::keyClick(FEdit, Qt::Key_F1);
        QVERIFY(HintShown());
        const QRect hint = FForm->HHint->geometry();
        QVERIFY(area.contains(hint));
        QCOMPARE(hint.bottom() + 1, CaretLineTop());
    }

    void shortHelp() {
        const QStringList& lines = TShortHelpForm::Lines();
        QCOMPARE(lines.size(), 30);
        QCOMPARE(lines[0], QStringLiteral("F1 - PHP function help"));
        QCOMPARE(lines[3], QString(54, u'_'));
        QCOMPARE(lines[8], QStringLiteral("Ctrl+Down Arrow - Line Down Scroll "));
        QCOMPARE(lines[28], QStringLiteral("Ctrl+R - Replace"));
        for (int i : {3, 9, 19, 26, 29})
            QCOMPARE(lines[i], lines[3]);
        FForm->Quillet->trigger();
        TShortHelpForm* form = FForm->ShortHelpForm;
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("Short Help"));
        QCOMPARE(form->size(), QSize(472, 399));
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(form->Memo->toPlainText().split(u'\n'), lines);
        QVERIFY(form->Memo->isReadOnly());
        QCOMPARE(form->Memo->font().pixelSize(), 13);
    }

    void aboutBox() {
        FForm->About->trigger();
        TAboutBox* box = FForm->AboutBox;
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QCOMPARE(box->size(), QSize(360, 258));
        QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(box->ProductName->text(), QStringLiteral("Quillet"));
        QVERIFY(box->Version->text().endsWith(ProgramVersion()));
        QVERIFY(!ProgramVersion().isEmpty());
        QCOMPARE(box->ProgramIcon->pixmap().size(), QSize(32, 32));
        QCOMPARE(box->DataFolderEdit->text(), FForm->DataFolder());
        QVERIFY(FForm->DataFolder().startsWith(FData.path()));
        QVERIFY(box->SettingsFileEdit->text().endsWith(QStringLiteral(".ini")));
        QVERIFY(box->SettingsFileEdit->isReadOnly());
        // The build names no addresses: no links.
        QVERIFY(!box->Label1->isVisible());
        QVERIFY(!box->EmailLabel->isVisible());
        QVERIFY(!box->EmailText->isVisible());
        QCOMPARE(box->focusWidget(), box->OKButton);
        QVERIFY(box->OKButton->isDefault());
        box->OKButton->click();
        QVERIFY(!box->isVisible());
    }

    void aboutLinks() {
        TAboutBox box(QStringLiteral("/s.ini"), QStringLiteral("/d/"), nullptr,
                      QStringLiteral("https://example.org/quillet"),
                      QStringLiteral("help@example.org"));
        QList<QUrl> opened;
        box.FOpenUrl = [&](const QUrl& url) { opened << url; };
        box.show();
        QVERIFY(box.Label1->isVisible());
        QVERIFY(box.EmailLabel->isVisible());
        QTest::mouseClick(box.Label1, Qt::LeftButton);
        QTest::mouseClick(box.EmailLabel, Qt::LeftButton);
        QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.org/quillet")),
                                      QUrl(QStringLiteral("mailto:help@example.org"))}));
    }

    // Each opening closes the other window and the style configurator; the
    // configurator, closing a modified tab, Close All and the window's
    // close close both.
    void closings() {
        FForm->ItStyleConfigurator->trigger();
        TStyleConfiguratorForm* styles = FForm->StyleConfigurator;
        QVERIFY(styles && styles->isVisible());
        FForm->Quillet->trigger();
        QVERIFY(FForm->ShortHelpForm->isVisible());
        QVERIFY(!styles->isVisible());
        FForm->About->trigger();
        QVERIFY(FForm->AboutBox->isVisible());
        QVERIFY(!FForm->ShortHelpForm->isVisible());
        FForm->Quillet->trigger();
        QVERIFY(!FForm->AboutBox->isVisible());
        FForm->ItStyleConfigurator->trigger();
        QVERIFY(!FForm->ShortHelpForm->isVisible());
        styles->close();

        TScriptedPrompts prompts;
        const auto both = [this] {
            FForm->Quillet->trigger();
            FForm->AboutBox->show();
        };
        const auto none = [this] {
            return !FForm->ShortHelpForm->isVisible() && !FForm->AboutBox->isVisible();
        };
        // Closing a modified tab (answered Cancel).
        SetText("x");
        FEdit->Modify();
        both();
        prompts.Answers << TAnswer::Cancel;
        FForm->ItClose->trigger();
        QVERIFY(none());
        // Close All (answered Cancel).
        both();
        prompts.Answers << TAnswer::Cancel;
        QVERIFY(FForm->ItCloseAll->isEnabled());
        QVERIFY(FEdit->Modified());
        FForm->ItCloseAll->trigger();
        QVERIFY(none());
        // The window's close, which also ends the function help.
        F1At("<?php strlen");
        QVERIFY(HintShown());
        FEdit->Modify();
        both();
        prompts.Answers << TAnswer::Cancel;
        FForm->close();
        QVERIFY(none());
        QVERIFY(!FForm->HHint);
    }
};

QTEST_MAIN(TstHelpWindows)
#include "tst_helpwindows.moc"
