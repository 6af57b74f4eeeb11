// Code assistance in the main window: Ctrl+Space and F1 from the key hook,
// the function help hint's life, the Help menu with its two windows, and
// the closing of the auxiliary windows that other commands ask for.
#include "ui/app/MainForm.h"

#include "core/assist/HelpLookup.h"
#include "core/settings/DataFolder.h"
#include "core/syntax/KeywordLists.h"
#include "ui/assist/AboutBox.h"
#include "ui/assist/CaretPopup.h"
#include "ui/assist/HintWindows.h"
#include "ui/assist/ShortHelpForm.h"
#include "ui/assist/WordBoxForm.h"
#include "ui/editor/PHPEdit.h"
#include "ui/editor/StyleConfigurator.h"

#include <QAction>
#include <QIcon>
#include <QSettings>

namespace quillet {

void TMainFormQLT::CreateAssistWindows() {
    WordBoxForm = new TWordBoxForm(WordBoxInit(), AssistSettings, this);
    ShortHelpForm = new TShortHelpForm(this);
    const QString settingsFile = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                           QStringLiteral("Quillet"), QStringLiteral("Quillet"))
                                     .fileName();
    AboutBox = new TAboutBox(settingsFile, DataFolder(), this);
    setWindowIcon(QIcon(QStringLiteral(":/images/QUILLET32.png")));
    connect(Quillet, &QAction::triggered, this, &TMainFormQLT::QuilletClick);
    connect(ItLangEn, &QAction::triggered, this, &TMainFormQLT::ItLangEnClick);
    connect(ItLangRu, &QAction::triggered, this, &TMainFormQLT::ItLangRuClick);
    connect(About, &QAction::triggered, this, &TMainFormQLT::AboutClick);
}

void TMainFormQLT::CheckHelpLanguage() {
    // The language items follow the stored choice; another value leaves
    // them as they are.
    if (AssistSettings.HELP_PREF == QLatin1String("ru"))
        ItLangRu->setChecked(true);
    else if (AssistSettings.HELP_PREF == QLatin1String("en"))
        ItLangEn->setChecked(true);
}

void TMainFormQLT::WordBoxActivate() {
    if (WordBoxForm)
        WordBoxForm->FormActivate();
}

void TMainFormQLT::ShowWordBox() {
    TPHPEdit* edit = ActiveEdit();
    if (!edit || WordBoxForm->isVisible())
        return;
    edit->AlignWindowIfCursorHide();
    edit->ValignWindowIfCursorHide();
    WordBoxForm->SetParams(edit);
}

void TMainFormQLT::ShowFunctionHelp() {
    TPHPEdit* edit = ActiveEdit();
    if (!edit)
        return;
    const QString name = GetHelpFuncStr(edit->Model());
    if (name.isEmpty())
        return;
    const QString& pref = AssistSettings.HELP_PREF;
    const QString folder = HelpFolder(DataFolder(), FPaths.ShippedFolder, pref);
    const QString text = ReadHelpText(folder, pref, name);
    if (text.isEmpty())
        return;
    CloseHelpHint();
    HHint = new THelpHint(this);
    HHint->Show(text, CaretPopupPoint(edit), edit->FLineHeight);
}

void TMainFormQLT::CloseHelpHint() {
    if (!HHint)
        return;
    // The hint may be the receiver of the very event that closes it.
    HHint->hide();
    HHint->deleteLater();
    HHint = nullptr;
}

void TMainFormQLT::QuilletClick() {
    CloseAuxWindows(awAbout | awSearch | awStyleConfigurator);
    ShortHelpForm->ShowCentred();
}

void TMainFormQLT::ItLangEnClick() {
    AssistSettings.HELP_PREF = QStringLiteral("en");
    ItLangEn->setChecked(true);
    ItLangRu->setChecked(false);
}

void TMainFormQLT::ItLangRuClick() {
    AssistSettings.HELP_PREF = QStringLiteral("ru");
    ItLangRu->setChecked(true);
    ItLangEn->setChecked(false);
}

void TMainFormQLT::AboutClick() {
    CloseAuxWindows(awShortHelp | awSearch | awStyleConfigurator);
    AboutBox->ShowOnTop();
}

} // namespace quillet
