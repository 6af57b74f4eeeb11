/*
 * Provides two input dialogs built on one shared form, and a window that shows a single result
 * row. Ask empties the edit box, runs the dialog through Prompts() and reports whether it was
 * accepted; the text stays in the box afterwards for the caller to read. Both kinds of window
 * centre themselves each time they are shown.
 */
#include "ui/debugger/WatchForms.h"

#include "ui/app/Prompts.h"
#include "ui/debugger/DebugListView.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace quillet {

// Works with the frame geometry, title bar included, because move() also places the frame's
// corner; using the inner rectangle would leave the window off centre. The available geometry
// leaves out areas such as the task bar.
void CentreOnScreen(QWidget* w) {
    QScreen* screen = w->screen();
    if (!screen)
        return;
    QRect r = w->frameGeometry();
    r.moveCenter(screen->availableGeometry().center());
    w->move(r.topLeft());
}

TExpressionForm::TExpressionForm(const QString& title, const QString& editName, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    Edit = new QLineEdit(this);
    Edit->setObjectName(editName);
    Edit->setMinimumWidth(320);
    layout->addWidget(Edit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    OkBtn = new QPushButton(QStringLiteral("Ok"), this);
    OkBtn->setDefault(true); // Enter
    buttons->addWidget(CancelBtn);
    buttons->addWidget(OkBtn);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TExpressionForm::Ask() {
    Edit->clear();
    Edit->setFocus();
    return Prompts().RunDialog(*this) == QDialog::Accepted;
}

void TExpressionForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CentreOnScreen(this);
    // The dialogs are reused, so the focus could still be on the button pressed last time.
    Edit->setFocus();
}

// WatchEdit is a second name for the base form's Edit, which the base constructor has already
// created when this initialiser runs.
TAddWatchForm::TAddWatchForm(QWidget* parent)
    : TExpressionForm(QStringLiteral("Add watch"), QStringLiteral("WatchEdit"), parent),
      WatchEdit(Edit) {}

TAddEvalForm::TAddEvalForm(QWidget* parent)
    : TExpressionForm(QStringLiteral("Eval"), QStringLiteral("EvalEdit"), parent), EvalEdit(Edit) {}

TEvalViewForm::TEvalViewForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Eval"));
    auto* layout = new QVBoxLayout(this);
    EvalListView = NewDebugListView(this, QStringLiteral("EvalListView"),
                                    {{"Name", 150}, {"Value", 150}, {"Type", 150}});
    layout->addWidget(EvalListView);
    resize(480, 160);
}

void TEvalViewForm::SetResult(const QString& name, const QString& value, const QString& type) {
    EvalListView->clear();
    // Passing the list as parent appends the row and gives the list ownership, so the next clear()
    // deletes it.
    new QTreeWidgetItem(EvalListView, {name, value, type});
}

void TEvalViewForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    CentreOnScreen(this);
}

} // namespace quillet
