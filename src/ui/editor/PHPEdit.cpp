#include "ui/editor/PHPEdit.h"

#include "ui/editor/EditPaintBox.h"

#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

namespace quillet {

namespace {

QTimer* MakeTimer(int interval, bool enabled) {
    // Owned by the editor, not parented: the destructor stops and deletes them
    // before any child goes, so no tick can reach a half-destroyed editor.
    auto* t = new QTimer();
    t->setInterval(interval);
    if (enabled)
        t->start();
    return t;
}

} // namespace

TPHPEdit::TPHPEdit(QWidget* parent) : QWidget(parent) {
    FModel.SetHost(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    FVertScrollBar = new TEditScrollBar(Qt::Vertical, this);
    FVertScrollBar->setFocusPolicy(Qt::NoFocus);
    FVertScrollBar->setRange(0, 1);
    FVertScrollBar->setPageStep(1);
    connect(FVertScrollBar, &QScrollBar::valueChanged, this, &TPHPEdit::VertScroll);

    FHorzScrollPanel = new QWidget(this);
    FScrollSeparator = new QWidget(FHorzScrollPanel);
    FScrollSeparator->setAutoFillBackground(true);
    FScrollSeparator->setBackgroundRole(QPalette::Window);
    FHorzScrollBar = new TEditScrollBar(Qt::Horizontal, FHorzScrollPanel);
    FHorzScrollBar->setFocusPolicy(Qt::NoFocus);
    FHorzScrollBar->setRange(0, 100);
    FHorzScrollBar->setPageStep(10);
    connect(FHorzScrollBar, &QScrollBar::valueChanged, this, &TPHPEdit::HorzScroll);

    FNumBox = new TGutterBox(this, [this](QPainter& p, const QSize& s) { NumPaint(p, s); });
    FDebugBox = new TGutterBox(this, [this](QPainter& p, const QSize& s) { DebugPaint(p, s); });
    FPaintBox = new TEditPaintBox(this);
    FPaintBox->setContextMenuPolicy(Qt::DefaultContextMenu);
    InitView();
    InitInput();

    FRepaintTimer = MakeTimer(10, false);
    FRepaintWaitTimer = MakeTimer(500, false);
    FOpenTimer = MakeTimer(300, false);
    FCaretMerguTimer = MakeTimer(300, true);
    FTreeTimer = MakeTimer(150, false);
    FClassFuncTimer = MakeTimer(150, false);
    for (QTimer* t : {FRepaintTimer, FRepaintWaitTimer, FOpenTimer}) {
        connect(t, &QTimer::timeout, this, [this, t] {
            t->stop();
            Update();
        });
    }
    connect(FCaretMerguTimer, &QTimer::timeout, this, &TPHPEdit::CaretTick);

    TScanner& scanner = FModel.FScanner;
    // A pass over a large file lets input, timers and even a close of this
    // editor run every hundred lines.
    scanner.FOnYield = [this] { ScanYield(); };
    scanner.FOnScanRequest = [this] {
        if (!FModel.FScanner.InScan())
            FPassClock.start();
        if (!FRepaintTimer->isActive())
            FRepaintTimer->start();
    };
    scanner.FOnPassEnd = [this] {
        EndProgress();
        Update();
        StructurePassEnd();
    };
    InitStructure();

    FTextFont = QFont(QStringLiteral("Consolas"));
    FTextFont.setStyleHint(QFont::Monospace);
    Update();
}

TPHPEdit::~TPHPEdit() {
    for (QTimer* t : {FRepaintTimer, FRepaintWaitTimer, FOpenTimer, FCaretMerguTimer, FTreeTimer,
                      FClassFuncTimer}) {
        t->stop();
        delete t;
    }
    FModel.SetHost(nullptr);
}

void TPHPEdit::hideEvent(QHideEvent* e) {
    // A pass of a document out of view goes on without a progress bar.
    EndProgress();
    QWidget::hideEvent(e);
}

void TPHPEdit::AssignMainMenu(const TEditorCommands& commands, bool sepLine, bool blockEdging) {
    FCommands = commands;
    FSepLinePaint = sepLine;
    FBlockEdgingPaint = blockEdging;
    FModel.TransCode(DocEncodingName(deANSI));
    WriteCaretStatus();
}

void TPHPEdit::SetEnabled(QAction* a, bool on) {
    FCommands.Enable(a, on);
}

void TPHPEdit::WriteCaretStatus() {
    FCommands.WriteCaretStatus(FModel.CaretPos());
}

void TPHPEdit::ModifyCommands() {
    SetEnabled(FCommands.FUndoMenu, true);
    SetEnabled(FCommands.FSaveMenu, true);
    SetEnabled(FCommands.FSaveAllMenu, true);
    SetEnabled(FCommands.FRedoMenu, false);
}

void TPHPEdit::SelectionCommands(bool enabled) {
    FCommands.SelectionCommands(enabled);
}

void TPHPEdit::MaxLineLenChanged(int length) {
    FHorzScrollBar->setMaximum(length + FHorzScrollBar->pageStep() + 1);
}

void TPHPEdit::TextChanged(int fromLine) {
    ReCalcScrollRange();
    // The change shows at the pass's first yield, not after its last line.
    Update();
    Rescan(fromLine);
}

void TPHPEdit::Rescan(int fromLine) {
    FModel.FScanner.RescanFrom(fromLine);
}

bool TPHPEdit::CanEditLine(int y) const {
    return !FLoading && CurrentScanLineNo() >= y;
}

void TPHPEdit::UndoRedoCommands(bool canUndo, bool canRedo) {
    SetEnabled(FCommands.FUndoMenu, canUndo);
    SetEnabled(FCommands.FRedoMenu, canRedo);
}

void TPHPEdit::SaveCommands() {
    SetEnabled(FCommands.FSaveMenu, true);
    SetEnabled(FCommands.FSaveAllMenu, true);
}

void TPHPEdit::ScrollCaretIntoView() {
    ValignWindowIfCursorHide();
    SetCursor(FModel.CaretPos().X, FModel.CaretPos().Y);
}

void TPHPEdit::SetCursor(int x, int y) {
    FModel.SetCursor(x, y);
    AlignWindowIfCursorHide();
    WriteCaretStatus();
    Update();
}

void TPHPEdit::SetSelection(TPos from, TPos to) {
    FModel.SetSelection(from, to);
    ValignWindowIfCursorHide();
    SetCursor(FModel.CaretPos().X, FModel.CaretPos().Y);
}

void TPHPEdit::SelectAll() {
    FModel.SelectAll();
    Update();
}

void TPHPEdit::RunCursor() {
    FCaretMerguTimer->start();
}

void TPHPEdit::StopCursor() {
    FCaretMerguTimer->stop();
    if (MergCounter % 2 != 0)
        --MergCounter;
    Update();
}

void TPHPEdit::Update() {
    FPaintBox->Invalidate();
    FNumBox->update();
    FDebugBox->update();
}

void TPHPEdit::RepaintAll() {
    Update();
    FDebugBox->update();
}

const QColor TPHPEdit::CaretColor(0x00, 0x80, 0x00);

QRect TPHPEdit::CaretRect() const {
    // Two pixels: the caret column's left edge and the pixel left of it.
    const int x = (FModel.CaretPos().X - FHorsStartPos) * FCharWidth;
    const int y = (FModel.CaretPos().Y - FStartLine) * FLineHeight;
    return QRect(x - 1, y, 2, FLineHeight);
}

void TPHPEdit::CaretTick() {
    ++MergCounter;
    // The pen works in not-xor mode: the background colour leaves the picture
    // as it is, green toggles the bar, so the caret blinks at half the rate.
    FPaintBox->XorRect(CaretRect(), MergCounter % 2 != 0 ? FFonColor : CaretColor);
}

} // namespace quillet
