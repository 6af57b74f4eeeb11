/*
 * Builds a fixed-size dialog once, in its constructor, and afterwards only shows, focuses and
 * closes it. The two addresses are stored because they decide both which link rows are visible and
 * what a click opens. A press on a link label runs its OnClick, which calls the matching handler,
 * and that passes a URL to the replaceable FOpenUrl. ShowOnTop places the window through the
 * shared ShowCentred and then gives the OK button the focus, which changeEvent repeats whenever
 * the dialog becomes active.
 */
#include "ui/assist/AboutBox.h"

#include "ui/assist/CaretPopup.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillet {

QString ProgramVersion() {
    return QStringLiteral(QUILLET_VERSION);
}

QString BuiltWebAddress() {
    return QStringLiteral(QUILLET_WEB_ADDRESS);
}

QString BuiltSupportEmail() {
    return QStringLiteral(QUILLET_SUPPORT_EMAIL);
}

// The font and the palette are edited as copies, so each has to be set back on the label before
// the change shows.
TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    setPalette(pal);
}

// Acts on the press, not the release. The check for an empty OnClick is needed because calling an
// empty std::function throws.
void TLinkLabel::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && OnClick)
        OnClick();
}

namespace {

QLineEdit* PathField(const QString& path, QWidget* parent) {
    auto* edit = new QLineEdit(path, parent);
    edit->setReadOnly(true);
    // A path longer than the field shows its beginning this way; the tool tip carries the whole of
    // it.
    edit->setCursorPosition(0);
    edit->setToolTip(path);
    return edit;
}

} // namespace

// Every widget gets the dialog or the panel as its parent, so Qt deletes them with the dialog and
// the member pointers own nothing.
TAboutBox::TAboutBox(const QString& settingsFile, const QString& dataFolder, QWidget* owner,
                     const QString& webAddress, const QString& supportEmail)
    : QDialog(owner, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      FOpenUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }), FWebAddress(webAddress),
      FSupportEmail(supportEmail) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(360, 258);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(10, 10, 10, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/images/QUILLET32.png")));
    ProgramIcon->setFixedSize(32, 32);
    ProductName = new QLabel(QStringLiteral("Quillet"), panel);
    QFont big = ProductName->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    ProductName->setFont(big);
    Version = new QLabel(QStringLiteral("Version ") + ProgramVersion(), panel);
    auto* title = new QVBoxLayout;
    title->setSpacing(0);
    title->addWidget(ProductName);
    title->addWidget(Version);
    // The grid has three columns: the icon sits in column 0, the captions of the path rows span
    // columns 0 and 1, and the path fields fill column 2.
    grid->addWidget(ProgramIcon, 0, 0, Qt::AlignTop);
    grid->addLayout(title, 0, 1, 1, 2);

    auto* where = new QLabel(QStringLiteral("Where your files are:"), panel);
    QFont bold = where->font();
    bold.setBold(true);
    where->setFont(bold);
    grid->addWidget(where, 1, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Settings file"), panel), 2, 0, 1, 2);
    SettingsFileEdit = PathField(settingsFile, panel);
    grid->addWidget(SettingsFileEdit, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Data folder"), panel), 3, 0, 1, 2);
    DataFolderEdit = PathField(dataFolder, panel);
    grid->addWidget(DataFolderEdit, 3, 2);

    WebLabel = new QLabel(QStringLiteral("Web site:"), panel);
    Label1 = new TLinkLabel(panel);
    Label1->setText(FWebAddress);
    Label1->OnClick = [this] { Label1Click(); };
    WebNote = new QLabel(QStringLiteral("- temporarily unavailable"), panel);
    // A layout of its own keeps the three labels side by side whatever the widths of the grid's
    // columns; the stretch at the end takes up the rest of the row.
    auto* web = new QHBoxLayout;
    web->addWidget(WebLabel);
    web->addWidget(Label1);
    web->addWidget(WebNote);
    web->addStretch();
    grid->addLayout(web, 4, 0, 1, 3);
    // The casts give the list a single element type, as TLinkLabel and QLabel pointers differ.
    // Hidden widgets take no room in a layout, so without an address the row collapses.
    for (QWidget* w : {static_cast<QWidget*>(WebLabel), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(WebNote)})
        w->setVisible(!FWebAddress.isEmpty());

    EmailText = new QLabel(
        QStringLiteral("If you have any suggestions or find bugs please send letter an email:"),
        panel);
    EmailText->setWordWrap(true);
    EmailLabel = new TLinkLabel(panel);
    EmailLabel->setText(FSupportEmail);
    EmailLabel->OnClick = [this] { EmailLabelClick(); };
    grid->addWidget(EmailText, 5, 0, 1, 3);
    grid->addWidget(EmailLabel, 6, 0, 1, 3);
    EmailText->setVisible(!FSupportEmail.isEmpty());
    EmailLabel->setVisible(!FSupportEmail.isEmpty());

    // Row 7 stays empty and takes the spare height, which pushes the two closing lines to the
    // bottom of the panel.
    grid->setRowStretch(7, 1);
    grid->addWidget(
        new QLabel(QStringLiteral("An editor for PHP, HTML, CSS and JavaScript."), panel), 8, 0, 1,
        3);
    grid->addWidget(new QLabel(QStringLiteral("Built with Qt ") + QString::fromLatin1(qVersion()) +
                                   QStringLiteral("; icons and help texts are its own."),
                               panel),
                    9, 0, 1, 3);
    grid->setColumnStretch(2, 1);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    // As the default button it is also pressed by Enter.
    OKButton->setDefault(true);
    OKButton->setAutoDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(panel, 1);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
}

// The flag is set before showing because changing the flags of a visible window hides it;
// ShowCentred then shows it again.
void TAboutBox::ShowOnTop() {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ShowCentred(this);
    // Without a window manager activation may never come; the button takes
    // the focus all the same.
    FormActivate();
}

void TAboutBox::FormActivate() {
    OKButton->setFocus(Qt::ActiveWindowFocusReason);
}

void TAboutBox::OKButtonClick() {
    close();
}

// fromUserInput also takes an address written without a scheme and supplies one. The handler is
// public, so it checks for an empty address itself even though the label is hidden then.
void TAboutBox::Label1Click() {
    if (!FWebAddress.isEmpty())
        FOpenUrl(QUrl::fromUserInput(FWebAddress));
}

void TAboutBox::EmailLabelClick() {
    if (!FSupportEmail.isEmpty())
        FOpenUrl(QUrl(QStringLiteral("mailto:") + FSupportEmail));
}

// ActivationChange arrives both when the window gains and when it loses activation; isActiveWindow
// picks out the gain.
void TAboutBox::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

} // namespace quillet
