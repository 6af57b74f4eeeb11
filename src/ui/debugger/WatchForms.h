// The small windows of watches and evaluation: the input dialogs "Add watch"
// and "Eval" (an edit box, "Cancel" and "Ok"; Enter is Ok, Escape Cancel;
// fixed and centred on the screen) and the result window "Eval" with one
// row: the expression, its value and type. All are shown through the
// prompts seam, so tests answer them.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace quillet {

// The two input dialogs share their form; each names its edit box.
class TExpressionForm : public QDialog {
    Q_OBJECT
public:
    TExpressionForm(const QString& title, const QString& editName, QWidget* parent);
    QLineEdit* Edit = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    // Empties the edit box and shows the dialog; true on Ok.
    bool Ask();

protected:
    void showEvent(QShowEvent* e) override;
};

class TAddWatchForm : public TExpressionForm {
    Q_OBJECT
public:
    explicit TAddWatchForm(QWidget* parent = nullptr);
    QLineEdit* WatchEdit;
};

class TAddEvalForm : public TExpressionForm {
    Q_OBJECT
public:
    explicit TAddEvalForm(QWidget* parent = nullptr);
    QLineEdit* EvalEdit;
};

class TEvalViewForm : public QDialog {
    Q_OBJECT
public:
    explicit TEvalViewForm(QWidget* parent = nullptr);
    QTreeWidget* EvalListView = nullptr;
    // Clears the list and shows one row.
    void SetResult(const QString& name, const QString& value, const QString& type);

protected:
    void showEvent(QShowEvent* e) override;
};

// Centres a window on the screen it will show on.
void CentreOnScreen(QWidget* w);

} // namespace quillet
