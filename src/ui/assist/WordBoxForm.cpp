/*
 * Puts the completion list into a popup at an editor's caret and takes it away again. SetParams
 * watches the editor, lets the list fill itself and shows the form only when there is something to
 * offer. Closing goes through hide(), and hideEvent then ends a drag and gives the focus back to
 * the list's editor. The event filter serves two objects: Panel, whose uncovered edges resize the
 * form, and the watched editor, whose hiding closes it.
 */
#include "ui/assist/WordBoxForm.h"

#include "ui/assist/CaretPopup.h"
#include "ui/assist/HintWindows.h"
#include "ui/assist/WordBox.h"
#include "ui/editor/PHPEdit.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>

namespace quillet {

namespace {

constexpr int kGrip = 5; // pixels from an edge where it can be dragged

} // namespace

TWordBoxForm::TWordBoxForm(const TKeywordLists& lists, TAssistSettings& settings, QWidget* owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint), FSettings(settings) {
    setObjectName(QStringLiteral("TWordBoxForm"));
    setWindowTitle(QStringLiteral("Quillet completion"));
    Panel = new QFrame(this);
    Panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel->setLineWidth(2);
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // over an edge.
    Panel->setMouseTracking(true);
    Panel->installEventFilter(this);
    ListBox = new TWordBox(lists, this);
    BoxHint = new TBoxHint(this);
    resize(WordBoxSize(FSettings));
}

void TWordBoxForm::SetParams(TPHPEdit* edit) {
    // One form serves one editor after another: the filter comes off the previous one, so that its
    // hiding no longer closes the box.
    if (FWatched)
        FWatched->removeEventFilter(this);
    // Hidden (another tab chosen) or destroyed, the editor takes the box
    // with it.
    FWatched = edit;
    edit->installEventFilter(this);
    // Opening again for the same editor adds no second connection. Connections to earlier editors
    // stay, so EditorDestroyed may be called for one the list has left.
    connect(edit, &QObject::destroyed, this, &TWordBoxForm::EditorDestroyed, Qt::UniqueConnection);
    const bool any = ListBox->Open(edit);
    const QPoint at = PlaceAtCaret(edit, size());
    if (!any) {
        BoxHint->Show(QStringLiteral("No offers"), at.x(), at.y());
        return;
    }
    move(at);
    show();
    raise();
    ListBox->setFocus(Qt::PopupFocusReason);
}

void TWordBoxForm::CloseBox() {
    hide();
}

// From the editor's base destructor: the list lets go of it before the box
// hides (hiding asks the list for its editor).
void TWordBoxForm::EditorDestroyed(QObject* edit) {
    if (ListBox->ForgetEditor(edit))
        CloseBox();
}

void TWordBoxForm::FormActivate() {
    hide();
    resize(WordBoxSize(FSettings));
}

void TWordBoxForm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Panel->setGeometry(rect());
    // The list leaves the right and bottom edges to Panel, which needs the mouse there. At width
    // 300 it covers x 3 to 295, and 296 to 299 lie within the grip, which starts at 295.
    ListBox->setGeometry(3, 3, width() - 7, height() - 7);
}

void TWordBoxForm::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    LDragging = false;
    BDragging = false;
    ListBox->LineHint->hide();
    if (TPHPEdit* edit = ListBox->Editor())
        edit->setFocus(Qt::PopupFocusReason);
}

void TWordBoxForm::keyPressEvent(QKeyEvent* e) {
    e->accept();
    // The editor is asked for before closing, and the box closes before the key is passed on, so
    // the focus is back by then.
    TPHPEdit* edit = ListBox->Editor();
    CloseBox();
    if (!edit)
        return;
    edit->SendKeyDown(e->key());
    if (IsCharMessage(e))
        for (const QChar c : e->text())
            edit->SendKeyPress(c);
}

bool TWordBoxForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched != Panel) {
        if (watched == FWatched && e->type() == QEvent::Hide && isVisible())
            CloseBox();
        return QWidget::eventFilter(watched, e);
    }
    switch (e->type()) {
    case QEvent::MouseMove:
        PanelMouseMove(static_cast<QMouseEvent*>(e));
        return true;
    case QEvent::MouseButtonPress:
        PanelMouseDown(static_cast<QMouseEvent*>(e));
        return true;
    case QEvent::MouseButtonRelease:
        LDragging = false;
        BDragging = false;
        return true;
    default:
        return QWidget::eventFilter(watched, e);
    }
}

void TWordBoxForm::PanelMouseDown(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint pos = e->position().toPoint();
    // In the corner the right edge wins; one drag changes one dimension.
    LDragging = pos.x() >= Panel->width() - kGrip;
    BDragging = !LDragging && pos.y() >= Panel->height() - kGrip;
    iX = pos.x();
    iY = pos.y();
}

// A new size is taken only from 201 to 499 wide and 101 to 299 high; past
// those the edge stays at the last accepted place until the mouse is back.
void TWordBoxForm::PanelMouseMove(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (LDragging) {
        // The width grows by the mouse's way since iX: 300 wide, pressed at 297 and now at 310
        // gives 313.
        const int w = pos.x() + width() - iX;
        if (w > 200 && w < 500) {
            resize(w, height());
            FSettings.BoxW = w;
            iX = pos.x();
            ListBox->viewport()->update();
        }
        return;
    }
    if (BDragging) {
        const int h = pos.y() + height() - iY;
        if (h > 100 && h < 300) {
            resize(width(), h);
            FSettings.BoxH = h;
            iY = pos.y();
            ListBox->viewport()->update();
        }
        return;
    }
    if (pos.x() >= Panel->width() - kGrip)
        Panel->setCursor(Qt::SizeHorCursor);
    else if (pos.y() >= Panel->height() - kGrip)
        Panel->setCursor(Qt::SizeVerCursor);
    else
        Panel->setCursor(Qt::ArrowCursor);
}

} // namespace quillet
