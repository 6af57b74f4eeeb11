/*
 * Edits named colour styles in a dialog, with a list on the left and a row for each style class on
 * the right. The list rows, StyleColorArray and StyleBoldArray run in parallel, so code that adds
 * or removes a style must change all three alike. Clicks on swatches and bold boxes edit the
 * arrays of the selected row; the active style changes when Apply copies that row through ColorAr
 * and BoldAr. Row 0 can be selected and applied but not recoloured, renamed or deleted. On
 * closing, StyleSet() gathers the three into one set, which is saved.
 */
#include "ui/editor/StyleConfigurator.h"

#include "ui/app/Prompts.h"
#include "ui/editor/CellText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillet {

namespace {

// A colour swatch that reports clicks with its tag (class + 1).
class TSwatch : public QLabel {
public:
    TSwatch(int tag, std::function<void(int)> onClick, QWidget* parent)
        : QLabel(parent), FTag(tag), FOnClick(std::move(onClick)) {
        setFixedSize(18, 18);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            FOnClick(FTag);
    }

private:
    int FTag;
    std::function<void(int)> FOnClick;
};

const QString TheNameExists = QStringLiteral("This style name already exists");

} // namespace

// ColorAr and BoldAr are bound to the rows inside active, so assigning to them later changes the
// active style itself, not a copy.
TStyleConfiguratorForm::TStyleConfiguratorForm(const QString& dataFolder, TActiveStyle& active,
                                               QWidget* parent)
    : QDialog(parent), ColorAr(active.ColorAr), BoldAr(active.BoldAr), FActive(active),
      FDataFolder(dataFolder) {
    setObjectName(QStringLiteral("TStyleConfiguratorForm"));
    setWindowTitle(QStringLiteral("Style Configurator"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    setFixedSize(562, 347);

    auto* left = new QWidget(this);
    left->setGeometry(0, 0, 161, 347);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(4, 4, 4, 4);
    ListBox = new QListWidget(left);
    leftLayout->addWidget(ListBox, 1);
    auto* buttons = new QHBoxLayout();
    auto makeButton = [&](const char* text, void (TStyleConfiguratorForm::*handler)()) {
        auto* b = new QToolButton(left);
        b->setText(QString::fromLatin1(text));
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, handler);
        buttons->addWidget(b);
        return b;
    };
    AddBtn = makeButton("Add", &TStyleConfiguratorForm::AddBtnClick);
    DelBtn = makeButton("Delete", &TStyleConfiguratorForm::DelBtnClick);
    UpdBtn = makeButton("Rename", &TStyleConfiguratorForm::UpdBtnClick);
    AplBtn = makeButton("Apply", &TStyleConfiguratorForm::AplBtnClick);
    leftLayout->addLayout(buttons);
    // itemClicked also reports a click on the row that is already current, and currentRowChanged a
    // move by keyboard. One click may raise both; ListBoxClick then just redraws the same stored
    // row.
    connect(ListBox, &QListWidget::itemClicked, this, [this] { ListBoxClick(); });
    connect(ListBox, &QListWidget::currentRowChanged, this, [this](int) { ListBoxClick(); });

    auto* scroll = new QScrollArea(this);
    scroll->setGeometry(161, 0, 562 - 161, 347);
    auto* rows = new QWidget(scroll);
    auto* grid = new QGridLayout(rows);
    for (int k = 0; k < StyleClassCount; ++k) {
        auto* caption = new QLabel(QString::fromLatin1(StyleClassCaptions[size_t(k)]), rows);
        caption->setStyleSheet(QStringLiteral("color: grey"));
        auto* frame = new QFrame(rows);
        frame->setFrameShape(QFrame::Box);
        frame->setFixedSize(20, 20);
        auto* swatch = new TSwatch(
            k + 1, [this](int tag) { Img01Click(tag); }, frame);
        swatch->move(1, 1);
        ImagesPtr[size_t(k)] = swatch;
        grid->addWidget(caption, k, 0);
        grid->addWidget(frame, k, 1);
        // Classes 0 and 1 get no bold box and their BoldPtr entries stay null, so code that walks
        // BoldPtr must test for it.
        if (k >= 2) {
            auto* bold = new QCheckBox(QStringLiteral("Bold"), rows);
            bold->setProperty("tag", k + 1);
            // clicked comes from the user, not from setChecked, so DrawSwatches can set the boxes
            // without writing back into StyleBoldArray. Tags are class + 1: class 2 sends 3, and
            // Bold03Click takes the 1 off again.
            connect(bold, &QCheckBox::clicked, this, [this, k] { Bold03Click(k + 1); });
            BoldPtr[size_t(k)] = bold;
            grid->addWidget(bold, k, 2);
        }
    }
    scroll->setWidget(rows);
    // Comes last because loading selects a row, which draws into the swatches and boxes made
    // above.
    FormCreate();
}

int TStyleConfiguratorForm::Selected() const {
    // currentRow() is -1 when no row is current; that counts as row 0, the row that refuses edits.
    return std::max(0, ListBox->currentRow());
}

void TStyleConfiguratorForm::Select(int row) {
    // Blocked so that setCurrentRow does not run ListBoxClick as well; the lines below do its
    // work.
    const QSignalBlocker block(ListBox);
    ListBox->setCurrentRow(row);
    SelIdx = row;
    FActive.DefaultListed = row == 0;
    DrawSwatches();
}

void TStyleConfiguratorForm::FormCreate() {
    const TStyleSet set = LoadStylesFile(StylesPath());
    ListBox->clear();
    StyleColorArray.clear();
    StyleBoldArray.clear();
    for (const TStyle& s : set.Styles) {
        ListBox->addItem(s.Name);
        StyleColorArray.push_back(s.Colors);
        StyleBoldArray.push_back(s.Bold);
    }
    Select(set.Selected);
    // The style selected at the last close is the active one.
    ApplySelectedStyle(set, FActive);
}

TStyleSet TStyleConfiguratorForm::StyleSet() const {
    TStyleSet set;
    set.Styles.clear();
    for (int i = 0; i < ListBox->count(); ++i)
        set.Styles.push_back(TStyle{ListBox->item(i)->text(), StyleColorArray[size_t(i)],
                                    StyleBoldArray[size_t(i)]});
    set.Selected = Selected();
    return set;
}

void TStyleConfiguratorForm::FormClose() {
    // A missing data folder: the styles stay for this run only.
    SaveStylesFile(StylesPath(), StyleSet());
}

void TStyleConfiguratorForm::closeEvent(QCloseEvent* e) {
    FormClose();
    QDialog::closeEvent(e);
}

void TStyleConfiguratorForm::reject() {
    FormClose();
    QDialog::reject();
}

void TStyleConfiguratorForm::DrawSwatch(int k, TColor c) {
    QPixmap pm(18, 18);
    const QColor face = palette().color(QPalette::Button);
    pm.fill(face);
    QPainter p(&pm);
    p.fillRect(2, 2, 14, 14, face);
    p.fillRect(3, 3, 12, 12, ToQColor(c));
    // Painting must end before the label is given the pixmap.
    p.end();
    ImagesPtr[size_t(k)]->setPixmap(pm);
}

void TStyleConfiguratorForm::DrawSwatches() {
    const int sel = Selected();
    // With no styles loaded Selected() still answers 0; this keeps it from indexing an empty
    // array.
    if (sel >= int(StyleColorArray.size()))
        return;
    for (int k = 0; k < StyleClassCount; ++k) {
        DrawSwatch(k, StyleColorArray[size_t(sel)][size_t(k)]);
        if (QCheckBox* b = BoldPtr[size_t(k)]) {
            b->setChecked(StyleBoldArray[size_t(sel)][size_t(k)]);
            b->setEnabled(sel != 0);
        }
    }
}

void TStyleConfiguratorForm::ListBoxClick() {
    FActive.DefaultListed = Selected() == 0;
    DrawSwatches();
}

void TStyleConfiguratorForm::Img01Click(int tag) {
    const int sel = Selected();
    const int k = tag - 1;
    if (sel == 0 || k < 0 || k >= StyleClassCount)
        return;
    QColor c = ToQColor(ColorAr[size_t(k)]);
    if (!Prompts().ChooseColor(this, c))
        return;
    // Red goes into the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
    const TColor stored = TColor(c.red()) | TColor(c.green()) << 8 | TColor(c.blue()) << 16;
    StyleColorArray[size_t(sel)][size_t(k)] = stored;
    DrawSwatch(k, stored);
}

void TStyleConfiguratorForm::Bold03Click(int tag) {
    const int sel = Selected();
    const int k = tag - 1;
    // The lower bound is 2 because BoldPtr is null for the classes before it and is dereferenced
    // below.
    if (sel == 0 || k < 2 || k >= StyleClassCount)
        return;
    StyleBoldArray[size_t(sel)][size_t(k)] = BoldPtr[size_t(k)]->isChecked();
}

void TStyleConfiguratorForm::AddBtnClick() {
    QString name;
    if (!Prompts().InputText(this, QStringLiteral("Add style"), QStringLiteral("Style name:"),
                             name) ||
        name.isEmpty())
        return;
    if (StyleNameTaken(StyleSet(), name)) {
        Prompts().ShowInfo(this, QStringLiteral("Quillet"), TheNameExists);
        return;
    }
    ListBox->addItem(name);
    // Both arrays must have grown before Select runs, since it draws from the new last row.
    StyleColorArray.push_back(TColorRow{});
    StyleBoldArray.push_back(TBoldRow{});
    Select(ListBox->count() - 1);
}

void TStyleConfiguratorForm::DelBtnClick() {
    const int sel = Selected();
    if (sel == 0)
        return;
    if (Prompts().Ask(this, QStringLiteral("Delete"),
                      QStringLiteral("Do you really want to delete?"),
                      TQuestionButtons::YesNo) != TAnswer::Yes)
        return;
    StyleColorArray.erase(StyleColorArray.begin() + sel);
    StyleBoldArray.erase(StyleBoldArray.begin() + sel);
    {
        // The arrays are already one row shorter than the list, so a row change signalled now
        // would redraw from rows that no longer match. takeItem hands the item over to the caller,
        // hence the delete.
        const QSignalBlocker block(ListBox);
        delete ListBox->takeItem(sel);
    }
    // Row 0 has returned above, so sel - 1 is at least 0: deleting row 3 selects row 2.
    Select(sel - 1);
}

void TStyleConfiguratorForm::UpdBtnClick() {
    const int sel = Selected();
    if (sel == 0)
        return;
    // Kept for comparison: the set given to StyleNameTaken still contains this style under its old
    // name, so an unchanged name has to leave before that test.
    const QString old = ListBox->item(sel)->text();
    QString name = old;
    if (!Prompts().InputText(this, QStringLiteral("Add style"), QStringLiteral("Style name:"),
                             name) ||
        name == old)
        return;
    if (StyleNameTaken(StyleSet(), name)) {
        Prompts().ShowInfo(this, QStringLiteral("Quillet"), TheNameExists);
        return;
    }
    ListBox->item(sel)->setText(name);
}

void TStyleConfiguratorForm::AplBtnClick() {
    const int sel = Selected();
    // Whole rows are copied, so later edits to the style stay out of the active one until Apply is
    // pressed again. FOnApply comes after the copy because the repaint reads these rows.
    ColorAr = StyleColorArray[size_t(sel)];
    BoldAr = StyleBoldArray[size_t(sel)];
    FActive.DefaultListed = sel == 0;
    if (FOnApply)
        FOnApply();
}

} // namespace quillet
