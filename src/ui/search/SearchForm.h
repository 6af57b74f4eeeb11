// The Find/Replace window: two pages with mirrored options that drive the
// search operations of one editor, PHPEditor, and report in a one-panel
// status bar each. Created once with the main window, which owns it (so it
// stays above it), and only shown and hidden; the options keep their states
// between openings, the boxes are emptied at every one.
#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace quillet {

class TPHPEdit;

class TSearchForm : public QDialog {
    Q_OBJECT
public:
    explicit TSearchForm(QWidget* parent);

    // The editor the window works on. The main window sets it at every
    // opening and whenever another tab becomes the active one; a destroyed
    // or closing editor is never used.
    QPointer<TPHPEdit> PHPEditor;

    // "Find..." (replace false) or "Replace...": the boxes emptied, the
    // editor's selection within one line as the search text, the matching
    // page shown, the window up and active with the search box focused.
    void Open(TPHPEdit* edit, bool replace);

    QTabWidget* PageControl = nullptr;
    QWidget* FindPage = nullptr;
    QWidget* ReplacePage = nullptr;
    QLineEdit* FindEdit = nullptr;
    QLineEdit* FindReplEdit = nullptr;
    QLineEdit* ReplaceEdit = nullptr;
    QToolButton* FInsBtn = nullptr;
    QToolButton* FRInsBtn = nullptr;
    QToolButton* RInsBtn = nullptr;
    QCheckBox* FindFromCursorBox = nullptr;
    QCheckBox* CaseSensitiveFindBox = nullptr;
    QRadioButton* FindForwardRadio = nullptr;
    QRadioButton* FindBackwardRadio = nullptr;
    QCheckBox* ReplaceFromCursorBox = nullptr;
    QCheckBox* CaseSensitiveReplaceBox = nullptr;
    QRadioButton* ReplaceForwardRadio = nullptr;
    QRadioButton* ReplaceBackwardRadio = nullptr;
    QPushButton* FindBtn = nullptr;
    QPushButton* CalcBtn = nullptr;
    QPushButton* CloseFindBtn = nullptr;
    QPushButton* ReplaceBtn = nullptr;
    QPushButton* ReplaceAllBtn = nullptr;
    QPushButton* CloseReplaceBtn = nullptr;
    QStatusBar* FindStatusBar = nullptr;
    QStatusBar* ReplaceStatusBar = nullptr;

    void FindBtnClick();
    void CalcBtnClick();
    void ReplaceBtnClick();
    void ReplaceAllBtnClick();
    // The paste buttons: the clipboard's text, up to its first line break,
    // replaces the box's content.
    void FInsBtnClick();
    void FRInsBtnClick();
    void RInsBtnClick();

    // The one panel of each status bar.
    QString FindStatusText() const;
    QString ReplaceStatusText() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    TPHPEdit* Target() const;
    void Mirror();
    QLabel* FFindPanel = nullptr;
    QLabel* FReplacePanel = nullptr;
    bool FPlaced = false; // centred on the screen at the first opening
};

} // namespace quillet
