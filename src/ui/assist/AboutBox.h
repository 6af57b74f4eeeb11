// The About box: the program's name, icon and version, where its settings
// and data files are (selectable, so users can copy the paths), and the web
// and e-mail links when the build names those addresses. Made once, shown
// by the Help menu.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QUrl>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

namespace quillet {

// The program's version, web address and support e-mail address as the
// build gives them (the addresses are empty unless the build names them).
QString ProgramVersion();
QString BuiltWebAddress();
QString BuiltSupportEmail();

// A label that acts on a click (blue, underlined, hand cursor).
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent);
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // The web and support addresses default to the build's settings; empty
    // ones hide their links.
    TAboutBox(const QString& settingsFile, const QString& dataFolder, QWidget* owner,
              const QString& webAddress = BuiltWebAddress(),
              const QString& supportEmail = BuiltSupportEmail());

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLineEdit* SettingsFileEdit = nullptr;
    QLineEdit* DataFolderEdit = nullptr;
    QLabel* WebLabel = nullptr;
    TLinkLabel* Label1 = nullptr; // the web address
    QLabel* WebNote = nullptr;
    QLabel* EmailText = nullptr;
    TLinkLabel* EmailLabel = nullptr;
    QPushButton* OKButton = nullptr;

    // How an address is opened; the desktop's default handler unless a test
    // puts its own here.
    std::function<void(const QUrl&)> FOpenUrl;

    void ShowOnTop();
    void FormActivate();
    void OKButtonClick();
    void Label1Click();
    void EmailLabelClick();

protected:
    void changeEvent(QEvent* e) override;

private:
    QString FWebAddress;
    QString FSupportEmail;
};

} // namespace quillet
