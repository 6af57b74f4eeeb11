// The View menu's switches, zoom and fonts, and the style configurator
// command: each applies to every open editor at once, and new editors take
// the current settings when they are created.
#include "ui/app/MainForm.h"
#include "ui/app/ResizeHook.h"
#include "ui/app/TabControl.h"
#include "ui/editor/PHPEdit.h"
#include "ui/editor/StyleConfigurator.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFontDatabase>
#include <QSplitter>
#include <QTabWidget>

namespace quillet {

bool FontInstalled(const QString& family) {
    // Free fonts made with the same metrics stand in for the two editor fonts
    // on systems that do not ship them; no such font exists for Consolas.
    static const QHash<QString, QStringList> standIns = {
        {QStringLiteral("Courier New"),
         {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
    };
    const QStringList families = QFontDatabase::families();
    if (families.contains(family))
        return true;
    for (const QString& s : standIns.value(family))
        if (families.contains(s))
            return true;
    return false;
}

void TMainFormQLT::SetupFonts() {
    // Fonts: the table for the screen scale of this moment, then the two
    // items, disabled with a note when their font is missing.
    int& fontNo = ViewSettings.AppFontNo;
    AppFonts = AppFontNames;
    FontAttr = MakeFontAttr(ViewSettings.ScreenScale);
    if (fontNo > 1)
        fontNo = 0;
    const std::array<QAction*, 2> fontItems = {itCourierNew, itConsolas};
    for (int i = 0; i < 2; ++i) {
        QAction* item = fontItems[size_t(i)];
        const bool installed = FontInstalled(AppFonts[size_t(i)]);
        item->setEnabled(installed);
        if (!installed)
            item->setText(AppFonts[size_t(i)] + QStringLiteral(" (not setup)"));
    }
    if (!fontItems[size_t(fontNo)]->isEnabled()) {
        itCourierNew->setChecked(true);
        fontNo = 0;
    } else {
        fontItems[size_t(fontNo)]->setChecked(true);
    }
}

void TMainFormQLT::SetupViewSettings() {
    // Ctrl with the keypad's plus and minus keys reach these through the
    // application-wide key hook.
    connect(ItZoomIn, &QAction::triggered, this, &TMainFormQLT::ItZoomInClick);
    connect(ItZoomOut, &QAction::triggered, this, &TMainFormQLT::ItZoomOutClick);
    connect(itCourierNew, &QAction::triggered, this, [this] { FontItemClick(0); });
    connect(itConsolas, &QAction::triggered, this, [this] { FontItemClick(1); });
    connect(ItPageSeparator, &QAction::triggered, this, &TMainFormQLT::ItPageSeparatorClick);
    connect(ItDocumentMap, &QAction::triggered, this, &TMainFormQLT::ItDocumentMapClick);
    connect(ItBlockEdging, &QAction::triggered, this, &TMainFormQLT::ItBlockEdgingClick);
    connect(ItStyleConfigurator, &QAction::triggered, this,
            &TMainFormQLT::ItStyleConfiguratorClick);
    new TResizeHook(MainPanel, [this] { MainPanelResize(); });

    // The styles: the one selected at the last close becomes active. The
    // configurator's window is made when it is first asked for: its forty
    // widgets are nothing the first paint needs.
    ApplySelectedStyle(LoadStylesFile(StylesFilePath(DataFolder())), ViewSettings.Style);
}

void TMainFormQLT::ApplyViewSettings(TPHPEdit* edit) {
    edit->SetViewSettings(&ViewSettings);
    edit->SetEditFont(AppFonts[size_t(ViewSettings.AppFontNo)], EditFontMetric());
    // The gutter's back arrow leads to the document the jump came from.
    edit->FOnBackRef = [this](int docID, int line) {
        if (docID < 0 || docID >= int(PHPEdits.size()) || !PHPEdits[size_t(docID)] ||
            PHPEdits[size_t(docID)]->Model().FTerminate)
            return false;
        TPHPEdit* back = PHPEdits[size_t(docID)];
        TabControl->SelectTab(docID);
        TabControl->Update();
        // A selection left elsewhere would be replaced by the next key.
        back->HideSelection();
        back->SetCursor(1, RefTargetLine(line, back->GetLineCount()));
        back->Update();
        back->ValignWindowIfCursorHide();
        return true;
    };
    edit->FSepLinePaint = ViewSettings.ShowSepLine;
    edit->FBlockEdgingPaint = ViewSettings.ShowBlockEdging;
    edit->SetDocMap(ViewSettings.ShowDocMap);
}

const TFontMetric& TMainFormQLT::EditFontMetric() const {
    return FontMetricOf(FontAttr, ViewSettings.AppFontNo, ViewSettings.ZoomVal);
}

void TMainFormQLT::ApplyFontToAll() {
    // Every document, also when the step did not change.
    for (TPHPEdit* e : PHPEdits)
        if (e)
            e->SetEditFont(AppFonts[size_t(ViewSettings.AppFontNo)], EditFontMetric());
}

void TMainFormQLT::ItZoomInClick() {
    if (ViewSettings.ZoomVal < ZoomMax)
        ++ViewSettings.ZoomVal;
    ApplyFontToAll();
}

void TMainFormQLT::ItZoomOutClick() {
    if (ViewSettings.ZoomVal >= ZoomMin + 1)
        --ViewSettings.ZoomVal;
    ApplyFontToAll();
}

void TMainFormQLT::FontItemClick(int fontNo) {
    (fontNo == 0 ? itCourierNew : itConsolas)->setChecked(true);
    ViewSettings.AppFontNo = fontNo;
    ApplyFontToAll();
}

// Toggles a painting switch and sets it in every open editor.
static void ToggleForAll(std::vector<TPHPEdit*>& edits, bool& option, QAction* item,
                         bool TPHPEdit::*field) {
    option = !option;
    item->setChecked(option);
    for (TPHPEdit* e : edits) {
        if (e) {
            e->*field = option;
            e->Update();
        }
    }
}

void TMainFormQLT::ItPageSeparatorClick() {
    ToggleForAll(PHPEdits, ViewSettings.ShowSepLine, ItPageSeparator, &TPHPEdit::FSepLinePaint);
}

void TMainFormQLT::ItBlockEdgingClick() {
    ToggleForAll(PHPEdits, ViewSettings.ShowBlockEdging, ItBlockEdging,
                 &TPHPEdit::FBlockEdgingPaint);
}

void TMainFormQLT::ItDocumentMapClick() {
    bool& on = ViewSettings.ShowDocMap;
    on = !on;
    ItDocumentMap->setChecked(on);
    for (TPHPEdit* e : PHPEdits)
        if (e)
            e->SetDocMap(on);
}

void TMainFormQLT::ItStyleConfiguratorClick() {
    CloseAuxWindows(awAbout | awShortHelp | awSearch);
    if (!StyleConfigurator) {
        StyleConfigurator = new TStyleConfiguratorForm(DataFolder(), ViewSettings.Style, this);
        StyleConfigurator->FOnApply = [this] {
            for (TPHPEdit* e : PHPEdits)
                if (e)
                    e->Update();
        };
    }
    StyleConfigurator->show();
    StyleConfigurator->raise();
    StyleConfigurator->activateWindow();
}

void TMainFormQLT::MainPanelResize() {
    for (TPHPEdit* e : PHPEdits)
        if (e)
            e->ScrollRepaint();
}

} // namespace quillet
