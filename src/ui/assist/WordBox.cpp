/*
 * Runs the completion list: it shows the entries held by Completion, draws them in fixed cells and
 * turns keys and mouse actions into edits. Open must come first, as it ties the box to an editor
 * and builds the fonts that DrawItem needs. After that, typed characters and horizontal caret
 * moves go both to Completion and to the editor, and Refilled either shows the new entries or
 * closes the form. Rows in the view, the model and Completion are the same index, so the model has
 * to be reset whenever the entries change.
 */
#include "ui/assist/WordBox.h"

#include "core/settings/ScreenScale.h"
#include "ui/assist/CaretPopup.h"
#include "ui/assist/HintWindows.h"
#include "ui/assist/WordBoxForm.h"
#include "ui/editor/CellText.h"
#include "ui/editor/PHPEdit.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <cmath>

namespace quillet {

namespace {

const QColor kSelected(166, 210, 255);
const QColor kSignature(128, 128, 128);

// The view draws the items; the delegate only hands the painting over.
class TWordBoxDelegate : public QAbstractItemDelegate {
public:
    explicit TWordBoxDelegate(TWordBox* box) : QAbstractItemDelegate(box), FBox(box) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        FBox->DrawItem(*p, option.rect, index.row(), option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return QSize(option.rect.width(), TWordBox::ItemHeight);
    }

private:
    TWordBox* FBox;
};

QImage LoadIcon(const char* name) {
    return QImage(QStringLiteral(":/images/%1.png").arg(QLatin1String(name)));
}

} // namespace

// The model keeps the pointer and copies nothing, so the entries must outlive it or be replaced by
// another Reset. A null pointer gives an empty list.
void TWordListModel::Reset(const TWordEntries* entries) {
    beginResetModel();
    FEntries = entries;
    endResetModel();
}

// A valid parent has no children, which keeps the model a flat list.
int TWordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !FEntries ? 0 : int(FEntries->size());
}

QVariant TWordListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !FEntries || index.row() < 0 ||
        index.row() >= int(FEntries->size()))
        return QVariant();
    return (*FEntries)[size_t(index.row())].Text;
}

TWordBox::TWordBox(const TKeywordLists& lists, TWordBoxForm* form)
    : QListView(form), Completion(lists), FForm(form), FModel(this) {
    setObjectName(QStringLiteral("TWordBox"));
    setModel(&FModel);
    setItemDelegate(new TWordBoxDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Without tracking, move events come only while a button is held, and mouseMoveEvent could not
    // offer the signature hint.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    FPHPFuncBmp = LoadIcon("PHPFUNC");
    FJSObjBmp = LoadIcon("JSOBJ");
    FJSMthBmp = LoadIcon("JSMTH");
    FPropBtm = LoadIcon("PROP");
    FCSSAttrBmp = LoadIcon("CSSATTR");
    FHTMLTagBmp = LoadIcon("HTMLTAG");
    LineHint = new TLineBoxHint(form);
}

TWordBox::~TWordBox() = default;

bool TWordBox::Open(TPHPEdit* edit) {
    FEdit = edit;
    const double screenScale = ScaleFactor(edit->ViewSettings().ScreenScale);
    // Fonts and glyph tables are rebuilt only when the scale changes or on the first call. At a
    // scale of 1.5 the cell is 9 pixels wide, and LineHint gets the same width so that its text
    // matches the list.
    if (screenScale != FScale || !FCellFonts) {
        FScale = screenScale;
        const int cell = int(std::lround(6 * FScale));
        const QFont font = FittedFont(QStringLiteral("Consolas"), 8, cell);
        FCellFonts = std::make_unique<TCellFonts>(font);
        FTextTop = std::max(0, (ItemHeight - QFontMetrics(font).height()) / 2);
        LineHint->FCellWidth = cell;
    }
    lstIndex = -1;
    fOldIndex = -1;
    const bool any = Completion.Open(edit->Model());
    FModel.Reset(&Completion.Entries());
    scrollToTop();
    return any;
}

// Gives the editor only while it is visible and not terminating, so callers have to check for null
// on each use.
TPHPEdit* TWordBox::Editor() const {
    if (!FEdit || !FEdit->isVisible())
        return nullptr;
    auto* edit = static_cast<TPHPEdit*>(FEdit.data());
    return edit->Model().FTerminate ? nullptr : edit;
}

// Lets go of the editor only if it is the one this box serves; the result tells the caller whether
// it was.
bool TWordBox::ForgetEditor(QObject* edit) {
    if (!FEdit || FEdit.data() != edit)
        return false;
    FEdit.clear();
    return true;
}

int TWordBox::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TWordBox::SelectRow(int row) {
    const QModelIndex index = FModel.index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

// Does nothing when no row is selected, which is the state after every refill. The editor is
// redrawn and its caret status written only after the insertion has changed the model.
void TWordBox::InsertSelected() {
    TPHPEdit* edit = Editor();
    const int row = SelectedRow();
    if (!edit || row < 0)
        return;
    Completion.InsertEntry(edit->Model(), row);
    edit->Update();
    edit->WriteCaretStatus();
}

const QImage& TWordBox::Icon(TWordKind kind) const {
    switch (kind) {
    case wkJSObject:
        return FJSObjBmp;
    case wkMethod:
        return FJSMthBmp;
    case wkProperty:
        return FPropBtm;
    case wkPHPFunction:
        return FPHPFuncBmp;
    case wkHTMLTag:
        return FHTMLTagBmp;
    case wkCSSProperty:
        return FCSSAttrBmp;
    }
    // Reached only by a value outside the cases above; the property icon then stands in.
    return FPropBtm;
}

void TWordBox::DrawItem(QPainter& p, const QRect& rect, int row, bool selected) {
    if (row < 0 || row >= Completion.Count() || !FCellFonts)
        return;
    const TWordEntry& e = Completion.Entries()[size_t(row)];
    const QColor bg = selected ? kSelected : palette().color(QPalette::Base);
    p.fillRect(rect, bg);
    p.drawImage(rect.topLeft(), Icon(e.Kind));
    const int cell = int(std::lround(6 * FScale));
    // The cell height is cut by the top margin, so text that starts lower still ends within its
    // own row.
    TCellPainter cells(p, *FCellFonts, cell, ItemHeight - FTextTop);
    const int y = rect.top() + FTextTop;
    cells.Draw(e.Text, 0, int(e.Text.size()), rect.left() + 20, y, Qt::black, false, bg);
    const QStringView sig = Completion.Signature(row);
    if (!sig.isEmpty()) {
        // The signature starts 3 pixels after the name, which itself starts at 20. With a
        // 5-character name at scale 1 the name ends at 50 and the signature begins at 53.
        const int x = int(std::lround(double(e.Text.size()) * 6 * FScale)) + 23;
        cells.Draw(sig, 0, int(sig.size()), rect.left() + x, y, kSignature, false, bg);
    }
}

// Takes the outcome of a change to Completion. The reset drops the selection, and the remembered
// hover rows are cleared because their numbers may now mean other entries.
void TWordBox::Refilled(bool any) {
    if (!any) {
        FForm->CloseBox();
        return;
    }
    lstIndex = -1;
    fOldIndex = -1;
    FModel.Reset(&Completion.Entries());
    scrollToTop();
}

// With nothing selected the row is -1, so Down selects row 0, and Up gives -2, which the clamp at
// the end turns into row 0 as well.
void TWordBox::Navigate(int key) {
    const int count = Completion.Count();
    if (count == 0)
        return;
    // A page is one row less than fits, so a row of context remains: with room for 10 rows it
    // moves by 9. It is at least 1, so the key still moves in a very low window.
    const int page = std::max(1, viewport()->height() / ItemHeight - 1);
    int row = SelectedRow();
    switch (key) {
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_PageDown:
        row = std::max(row, 0) + page;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = count - 1;
        break;
    default:
        return;
    }
    SelectRow(std::clamp(row, 0, count - 1));
}

void TWordBox::keyPressEvent(QKeyEvent* e) {
    e->accept();
    TPHPEdit* edit = Editor();
    if (!edit) {
        FForm->CloseBox();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        Navigate(e->key());
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The editor moves the caret first; the prefix follows it.
        edit->SendKeyDown(e->key());
        Refilled(e->key() == Qt::Key_Left ? Completion.CaretLeft()
                                          : Completion.CaretRight(edit->Model().GetCaretChar()));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        InsertSelected();
        FForm->CloseBox();
        return;
    case Qt::Key_Escape:
        FForm->CloseBox();
        return;
    default:
        break;
    }
    if (!IsCharMessage(e))
        return;
    // Each character narrows the list, then goes into the document.
    for (const QChar c : e->text()) {
        // An earlier character of the same event may have closed the box through Refilled. The
        // list is then left alone, but the remaining characters still reach the document.
        if (FForm->isVisible())
            Refilled(Completion.TypeChar(c));
        edit->SendKeyPress(c);
    }
}

void TWordBox::mouseDoubleClickEvent(QMouseEvent* e) {
    const QModelIndex index = indexAt(e->position().toPoint());
    // A double click off the items leaves the selection alone, so a row selected before is
    // inserted.
    if (index.isValid())
        SelectRow(index.row());
    if (SelectedRow() < 0)
        return;
    InsertSelected();
    FForm->CloseBox();
}

void TWordBox::mouseMoveEvent(QMouseEvent* e) {
    QListView::mouseMoveEvent(e);
    const QPoint pos = e->position().toPoint();
    // Off the items the index is invalid and its row is -1. Comparing with fOldIndex keeps moves
    // within one row from showing the hint again.
    lstIndex = indexAt(pos).row();
    if (lstIndex == fOldIndex || lstIndex == -1)
        return;
    QToolTip::hideText();
    fOldIndex = lstIndex;
    const QStringView sig = Completion.Signature(lstIndex);
    if (sig.isEmpty())
        return;
    const QString hint = Completion.Entries()[size_t(lstIndex)].Text + u' ' + sig.toString();
    // The hint is shown only when the whole line would not fit: 40 characters at scale 1 need 240
    // + 50, so a form 290 pixels wide or more shows none.
    if (std::lround(double(hint.size()) * 6 * FScale) + 50 <= FForm->width())
        return;
    // Integer division rounds the pointer's y down to the top of its row. This relies on scrolling
    // by whole items, which keeps a row boundary at the top of the viewport.
    const int rowTop = viewport()->mapToGlobal(QPoint(0, pos.y() / ItemHeight * ItemHeight)).y();
    LineHint->Show(hint, FForm->x() + 23, rowTop);
}

} // namespace quillet
