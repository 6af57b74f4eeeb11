/*
 * Runs find, count and replace on one editor from a two-page window. MakePage builds both pages
 * from the same parts, and the constructor copies their widget pointers into members before Mirror
 * ties the search texts and options together. Open sets the editor, fills in the search text and
 * shows the page asked for. From then on the search buttons get the editor from Target(), hand it
 * their page's texts and options, and put any report in that page's status panel. The window title
 * doubles as state, since showEvent reads it to choose the page.
 */
#include "ui/search/SearchForm.h"

#include "core/editor/Search.h"
#include "ui/editor/PHPEdit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <QValidator>
#include <array>
#include <vector>

namespace quillet {

namespace {

const QString FindCaption = QStringLiteral("Find");
const QString ReplaceCaption = QStringLiteral("Replace");

// A box holds one line: a line break would end up inside a line of the
// document. Text pasted into a box (Ctrl+V, its context menu) keeps what
// precedes its first line break, and the rest of the box stays as it was.
class TOneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Corrects input and pos in place and answers Acceptable, since QLineEdit holds back
    // returnPressed for anything less. Pasting "X", a line break and "Y" at position 2 of "abcd"
    // puts the break at 3 and the cursor at 5; characters 3 and 4 are removed, which leaves
    // "abXcd" with the cursor at 3.
    State validate(QString& input, int& pos) const override {
        const qsizetype br = BeforeLineBreak(input).size();
        if (br == input.size())
            return Acceptable;
        // The pasted text ends at the cursor; the box had no line break.
        const qsizetype end = pos > br ? qsizetype(pos) : input.size();
        // When the cursor is not past the break it cannot mark the end of a paste, and everything
        // from the break on is removed.
        input.remove(br, end - br);
        pos = int(br);
        return Acceptable;
    }
};

QLineEdit* OneLineEdit(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    // setValidator takes no ownership; the validator is deleted with the line edit because that is
    // its parent.
    e->setValidator(new TOneLineValidator(e));
    return e;
}

// A clipboard with a sheet on it.
QIcon PasteGlyph() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x55, 0x55, 0x55));
    p.setBrush(QColor(0xC8, 0xA8, 0x70));
    // With a pen, drawRect covers one pixel more than its size each way: 11 by 13 from 2,2 reaches
    // column 13 and row 15, the last row of the 16. Board, sheet and clip overlap, so their order
    // matters.
    p.drawRect(2, 2, 11, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 5, 7, 8);
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRect(5, 1, 5, 2);
    return QIcon(pm);
}

QToolButton* PasteButton(QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setIcon(PasteGlyph());
    b->setAutoRaise(true);
    b->setToolTip(QStringLiteral("Paste"));
    // Tab goes from box to option; the clipboard is one click away.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// No button is a default button: Enter in a box never presses one.
QPushButton* Button(const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// panel is a second result: the caller's pointer is set to the label, which the bar owns.
QStatusBar* OnePanelBar(QWidget* parent, QLabel*& panel) {
    auto* bar = new QStatusBar(parent);
    bar->setSizeGripEnabled(false);
    panel = new QLabel(bar);
    bar->addWidget(panel, 1);
    return bar;
}

// The two direction radios are one stop of the Tab key, at the checked
// one; the arrow keys choose between them.
void OneTabStop(QRadioButton* a, QRadioButton* b) {
    // ClickFocus leaves a radio open to the mouse but takes it out of the Tab order.
    const auto follow = [a, b] {
        for (QRadioButton* r : {a, b})
            r->setFocusPolicy(r->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // Watching a alone is enough: in an exclusive pair every change of choice switches a on or
    // off, and both states are settled when its signal arrives.
    QObject::connect(a, &QRadioButton::toggled, a, follow);
    // Sets the policies for the starting choice, which no signal reports.
    follow();
}

struct TOptionRow {
    QCheckBox* FromCursor;
    QCheckBox* CaseSensitive;
    QRadioButton* Forward;
    QRadioButton* Backward;
};

// "From Cursor" (checked), "Case sensitive" and the two direction radios
// ("Forward" checked) in a row under the boxes.
TOptionRow AddOptions(QWidget* page, QVBoxLayout* layout) {
    auto* row = new QHBoxLayout();
    auto* checks = new QVBoxLayout();
    TOptionRow o{};
    o.FromCursor = new QCheckBox(QStringLiteral("From Cursor"), page);
    o.FromCursor->setChecked(true);
    o.CaseSensitive = new QCheckBox(QStringLiteral("Case sensitive"), page);
    checks->addWidget(o.FromCursor);
    checks->addWidget(o.CaseSensitive);
    // The radios get a parent of their own, which makes them one group.
    auto* direction = new QWidget(page);
    auto* radios = new QVBoxLayout(direction);
    radios->setContentsMargins(0, 0, 0, 0);
    o.Forward = new QRadioButton(QStringLiteral("Forward"), direction);
    o.Forward->setChecked(true);
    o.Backward = new QRadioButton(QStringLiteral("Backward"), direction);
    radios->addWidget(o.Forward);
    radios->addWidget(o.Backward);
    OneTabStop(o.Forward, o.Backward);
    row->addLayout(checks);
    row->addWidget(direction);
    layout->addLayout(row);
    return o;
}

// One page: its boxes, each with a label and a paste button, the options,
// three buttons and the one-panel status bar. Tab goes through them in
// that order.
struct TPage {
    // These pointers own nothing: the widgets belong to the tree under Page and live on when this
    // struct is gone.
    QWidget* Page = nullptr;
    std::vector<QLineEdit*> Boxes;
    std::vector<QToolButton*> Paste;
    TOptionRow Options{};
    std::array<QPushButton*, 3> Buttons{};
    QStatusBar* Bar = nullptr;
    QLabel* Panel = nullptr;
};

TPage MakePage(QWidget* parent, const QStringList& boxLabels,
               const std::array<QString, 3>& buttonTexts) {
    TPage p;
    p.Page = new QWidget(parent);
    auto* layout = new QVBoxLayout(p.Page);
    layout->setContentsMargins(6, 6, 6, 0);
    auto* boxes = new QGridLayout();
    // Boxes and Paste follow the order of boxLabels, and the constructor picks them by that index.
    for (int i = 0; i < boxLabels.size(); ++i) {
        p.Boxes.push_back(OneLineEdit(p.Page));
        p.Paste.push_back(PasteButton(p.Page));
        boxes->addWidget(new QLabel(boxLabels[i], p.Page), i, 0);
        boxes->addWidget(p.Boxes.back(), i, 1);
        boxes->addWidget(p.Paste.back(), i, 2);
    }
    layout->addLayout(boxes);
    p.Options = AddOptions(p.Page, layout);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    for (size_t i = 0; i < p.Buttons.size(); ++i) {
        p.Buttons[i] = Button(buttonTexts[i], p.Page);
        row->addWidget(p.Buttons[i]);
    }
    layout->addLayout(row);
    // Takes up the spare height, so the status bar sits at the bottom of both pages although the
    // Find page has one box fewer.
    layout->addStretch(1);
    p.Bar = OnePanelBar(p.Page, p.Panel);
    layout->addWidget(p.Bar);

    // The paste buttons are left out because they take no focus. Both radios are in, so whichever
    // one is the tab stop has its place. Links are made front to back, as setTabOrder puts its
    // second widget right after its first; the Find page has 1 + 4 + 3 = 8 widgets and so 7 links.
    std::vector<QWidget*> chain(p.Boxes.cbegin(), p.Boxes.cend());
    chain.insert(chain.end(), {p.Options.FromCursor, p.Options.CaseSensitive, p.Options.Forward,
                               p.Options.Backward});
    chain.insert(chain.end(), p.Buttons.cbegin(), p.Buttons.cend());
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    return p;
}

// Empty when the clipboard holds no text, in which case a paste button empties its box.
QString ClipboardLine() {
    return BeforeLineBreak(QGuiApplication::clipboard()->text());
}

} // namespace

TSearchForm::TSearchForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TSearchForm"));
    setWindowTitle(FindCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(360, 236);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    PageControl = new QTabWidget(this);
    layout->addWidget(PageControl);
    const TPage find =
        MakePage(this, {QStringLiteral("Find:")},
                 {QStringLiteral("Find"), QStringLiteral("Calc"), QStringLiteral("Close")});
    FindPage = find.Page;
    FindEdit = find.Boxes[0];
    FInsBtn = find.Paste[0];
    FindFromCursorBox = find.Options.FromCursor;
    CaseSensitiveFindBox = find.Options.CaseSensitive;
    FindForwardRadio = find.Options.Forward;
    FindBackwardRadio = find.Options.Backward;
    FindBtn = find.Buttons[0];
    CalcBtn = find.Buttons[1];
    CloseFindBtn = find.Buttons[2];
    FindStatusBar = find.Bar;
    FFindPanel = find.Panel;

    const TPage replace = MakePage(
        this, {QStringLiteral("Find:"), QStringLiteral("Replace:")},
        {QStringLiteral("Replace"), QStringLiteral("Replace All"), QStringLiteral("Close")});
    ReplacePage = replace.Page;
    FindReplEdit = replace.Boxes[0];
    FRInsBtn = replace.Paste[0];
    ReplaceEdit = replace.Boxes[1];
    RInsBtn = replace.Paste[1];
    ReplaceFromCursorBox = replace.Options.FromCursor;
    CaseSensitiveReplaceBox = replace.Options.CaseSensitive;
    ReplaceForwardRadio = replace.Options.Forward;
    ReplaceBackwardRadio = replace.Options.Backward;
    ReplaceBtn = replace.Buttons[0];
    ReplaceAllBtn = replace.Buttons[1];
    CloseReplaceBtn = replace.Buttons[2];
    ReplaceStatusBar = replace.Bar;
    FReplacePanel = replace.Panel;

    PageControl->addTab(FindPage, FindCaption);
    PageControl->addTab(ReplacePage, ReplaceCaption);
    // Connects the widgets through the members, so both pages must have been stored by now.
    Mirror();

    // Enter is wired for this box alone; in the two boxes of the Replace page it starts nothing.
    connect(FindEdit, &QLineEdit::returnPressed, this, &TSearchForm::FindBtnClick);
    connect(FindBtn, &QPushButton::clicked, this, &TSearchForm::FindBtnClick);
    connect(CalcBtn, &QPushButton::clicked, this, &TSearchForm::CalcBtnClick);
    connect(ReplaceBtn, &QPushButton::clicked, this, &TSearchForm::ReplaceBtnClick);
    connect(ReplaceAllBtn, &QPushButton::clicked, this, &TSearchForm::ReplaceAllBtnClick);
    connect(FInsBtn, &QToolButton::clicked, this, &TSearchForm::FInsBtnClick);
    connect(FRInsBtn, &QToolButton::clicked, this, &TSearchForm::FRInsBtnClick);
    connect(RInsBtn, &QToolButton::clicked, this, &TSearchForm::RInsBtnClick);
    connect(CloseFindBtn, &QPushButton::clicked, this, &QWidget::hide);
    connect(CloseReplaceBtn, &QPushButton::clicked, this, &QWidget::hide);
}

// The two pages show one set of options and one search text.
void TSearchForm::Mirror() {
    // The comparison ends the round trip, as the twin's own textChanged finds the first box
    // already equal. Without it setText would also run on the box being typed in and throw its
    // cursor to the end.
    const auto twinText = [this](QLineEdit* from, QLineEdit* to) {
        connect(from, &QLineEdit::textChanged, this, [to](const QString& text) {
            if (to->text() != text)
                to->setText(text);
        });
    };
    twinText(FindEdit, FindReplEdit);
    twinText(FindReplEdit, FindEdit);
    // setChecked emits nothing when the state is already the one asked for, so the two connections
    // do not call each other endlessly.
    const auto twinBox = [](QCheckBox* a, QCheckBox* b) {
        connect(a, &QCheckBox::toggled, b, &QCheckBox::setChecked);
        connect(b, &QCheckBox::toggled, a, &QCheckBox::setChecked);
    };
    twinBox(FindFromCursorBox, ReplaceFromCursorBox);
    twinBox(CaseSensitiveFindBox, CaseSensitiveReplaceBox);
    // A radio is switched off by its neighbour, so only "on" is passed over.
    const auto twinRadio = [](QRadioButton* a, QRadioButton* b) {
        // Choosing "Backward" on the Find page checks it on the Replace page, where the radio's
        // own group then switches "Forward" off.
        connect(a, &QRadioButton::toggled, b, [b](bool on) {
            if (on)
                b->setChecked(true);
        });
        connect(b, &QRadioButton::toggled, a, [a](bool on) {
            if (on)
                a->setChecked(true);
        });
    };
    twinRadio(FindForwardRadio, ReplaceForwardRadio);
    twinRadio(FindBackwardRadio, ReplaceBackwardRadio);
    connect(PageControl, &QTabWidget::currentChanged, this,
            [this](int index) { setWindowTitle(PageControl->tabText(index)); });
}

// A null edit is allowed: the window opens with empty boxes, and the search buttons do nothing to
// any editor until one is set.
void TSearchForm::Open(TPHPEdit* edit, bool replace) {
    if (edit)
        edit->StopCursor();
    PHPEditor = edit;
    setWindowTitle(replace ? ReplaceCaption : FindCaption);
    FindEdit->clear();
    FindReplEdit->clear();
    ReplaceEdit->clear();
    // Filling one search box is enough, since Mirror's connections copy the text to the other
    // page.
    QLineEdit* box = replace ? FindReplEdit : FindEdit;
    if (edit)
        box->setText(edit->TextSelectedForFind());
    // Needed besides the choice in showEvent, because show() sends no show event to a window that
    // is already visible.
    PageControl->setCurrentWidget(replace ? ReplacePage : FindPage);
    if (!FPlaced) {
        const QWidget* owner = parentWidget();
        QScreen* s = owner ? owner->screen() : screen();
        // Centres on the owner's screen, not on the owner. In a 1920 by 1040 area at 0,0 the
        // centre is 959,519 and that of this 360 by 236 window 179,117, so it goes to 780,402.
        // Later openings leave it where the user put it.
        move(s->availableGeometry().center() - rect().center());
        FPlaced = true;
    }
    show();
    raise();
    activateWindow();
    box->setFocus(Qt::ActiveWindowFocusReason);
    // Selected so that typing replaces the suggested text.
    box->selectAll();
    if (edit)
        edit->RunCursor();
}

void TSearchForm::showEvent(QShowEvent* e) {
    FFindPanel->clear();
    FReplacePanel->clear();
    // The title holds the page wanted, set by Open or by the last change of tab.
    PageControl->setCurrentWidget(windowTitle() == ReplaceCaption ? ReplacePage : FindPage);
    QDialog::showEvent(e);
}

TPHPEdit* TSearchForm::Target() const {
    // The QPointer turns null when the editor is destroyed, and FTerminate rules out one that
    // still exists but is closing. Handlers ask again on each click, because either can happen
    // while the window stays open.
    TPHPEdit* e = PHPEditor.data();
    return e && !e->Model().FTerminate ? e : nullptr;
}

void TSearchForm::FindBtnClick() {
    FFindPanel->clear();
    TPHPEdit* e = Target();
    if (!e)
        return;
    const QString text = FindEdit->text();
    // Find is called even for an empty text, but a failure is then not reported. The order here is
    // From Cursor, case, forward.
    if (!e->Find(NoStateFilter, text, FindFromCursorBox->isChecked(),
                 CaseSensitiveFindBox->isChecked(), FindForwardRadio->isChecked()) &&
        !text.isEmpty())
        FFindPanel->setText(QStringLiteral("Can not find the text\"") + text + u'"');
}

void TSearchForm::CalcBtnClick() {
    FFindPanel->clear();
    TPHPEdit* e = Target();
    if (!e)
        return;
    const QString text = FindEdit->text();
    const int count = e->CalcFind(text, FindFromCursorBox->isChecked(),
                                  CaseSensitiveFindBox->isChecked(), FindForwardRadio->isChecked());
    // An empty text leaves the panel blank instead of showing a count.
    if (!text.isEmpty())
        FFindPanel->setText(QString::number(count) + QStringLiteral(" matches"));
}

void TSearchForm::ReplaceBtnClick() {
    FReplacePanel->clear();
    // Replace and ReplaceAll take the direction first, then From Cursor and case, unlike Find and
    // CalcFind. All three are bools, so a mix-up would still compile.
    if (TPHPEdit* e = Target())
        e->Replace(FindReplEdit->text(), ReplaceEdit->text(), ReplaceForwardRadio->isChecked(),
                   ReplaceFromCursorBox->isChecked(), CaseSensitiveReplaceBox->isChecked());
    FReplacePanel->clear();
}

void TSearchForm::ReplaceAllBtnClick() {
    FReplacePanel->clear();
    TPHPEdit* e = Target();
    if (!e)
        return;
    const int count =
        e->ReplaceAll(FindReplEdit->text(), ReplaceEdit->text(), ReplaceForwardRadio->isChecked(),
                      ReplaceFromCursorBox->isChecked(), CaseSensitiveReplaceBox->isChecked());
    // The count is shown even when it is 0, so the user sees that the run is over.
    FReplacePanel->setText(QString::number(count) + QStringLiteral(" occurrences were replaced"));
}

void TSearchForm::FInsBtnClick() {
    // setText drops the whole old content, not just a selection, and Mirror passes the new text on
    // to the Replace page.
    FindEdit->setText(ClipboardLine());
}
void TSearchForm::FRInsBtnClick() {
    FindReplEdit->setText(ClipboardLine());
}
void TSearchForm::RInsBtnClick() {
    // The replacement box has no twin, so this text stays on its page.
    ReplaceEdit->setText(ClipboardLine());
}

QString TSearchForm::FindStatusText() const {
    return FFindPanel->text();
}
QString TSearchForm::ReplaceStatusText() const {
    return FReplacePanel->text();
}

} // namespace quillet
