/*
 * Shows a fixed list of keyboard commands in a read-only text field that fills a small window. The
 * constructor joins Lines() into the field once, so showing the window again only places and
 * raises it through the shared ShowCentred.
 */
#include "ui/assist/ShortHelpForm.h"

#include "ui/assist/CaretPopup.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quillet {

// Both statics are built on the first call and live until the program ends, so the returned
// reference stays valid. The rule is one string of 54 underscores used for every divider.
const QStringList& TShortHelpForm::Lines() {
    static const QString rule(54, u'_');
    static const QStringList lines = {
        QStringLiteral("F1 - PHP function help"),
        QStringLiteral("Ctrl+Left Mouse - Follow a link (php classes and "),
        QStringLiteral("functions)"),
        rule,
        QStringLiteral("Ctrl+Space - Show Function Box"),
        QStringLiteral("Shift+Ctrl+U - Block Left"),
        QStringLiteral("Shift+Ctrl+I - Block Right"),
        QStringLiteral("Ctrl+Up Arrow - Line Up Scroll"),
        QStringLiteral("Ctrl+Down Arrow - Line Down Scroll "),
        rule,
        QStringLiteral("Ctrl+N - New Document"),
        QStringLiteral("Ctrl+O - Open Document"),
        QStringLiteral("Ctrl+S - Save Document"),
        QStringLiteral("Ctrl+Alt+S - Save As Document"),
        QStringLiteral("Shift+Ctrl+S - Save All Documents"),
        QStringLiteral("Ctrl+W - Close Document"),
        QStringLiteral("Shift+Ctrl+W - Close All Documents"),
        QStringLiteral("Ctrl+P - Print Document"),
        QStringLiteral("Alt+F4 - Exit"),
        rule,
        QStringLiteral("Ctrl+Z - Undo"),
        QStringLiteral("Shift+Ctrl+Z - Redo"),
        QStringLiteral("Ctrl+X - Cut"),
        QStringLiteral("Ctrl+C - Copy"),
        QStringLiteral("Ctrl+V - Paste"),
        QStringLiteral("Del - Delete"),
        rule,
        QStringLiteral("Ctrl+F - Find"),
        QStringLiteral("Ctrl+R - Replace"),
        rule,
    };
    return lines;
}

// The Dialog flag makes this a window of its own although it has an owner; the owner still deletes
// it.
TShortHelpForm::TShortHelpForm(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("TShortHelpForm"));
    setWindowTitle(QStringLiteral("Short Help"));
    setFixedSize(472, 399);
    Memo = new QPlainTextEdit(this);
    Memo->setReadOnly(true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without wrapping, each entry keeps to one row and the rules are not broken in two.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    Memo->setFont(font);
    // Background and text colour are set together, so the text stays readable whatever colours the
    // desktop theme uses.
    QPalette pal = Memo->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    Memo->setPalette(pal);
    Memo->setPlainText(Lines().join(u'\n'));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);
}

void TShortHelpForm::ShowCentred() {
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // argument, and hides the free function.
    quillet::ShowCentred(this);
}

} // namespace quillet
