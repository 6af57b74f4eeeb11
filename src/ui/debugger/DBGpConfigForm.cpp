/*
 * Builds the debugger's settings dialog and moves three limits between its spin edits and the
 * configuration file. Init loads the file into the edits, Limits reads them back and Save writes
 * them. Closing with Ok only keeps the edited values; writing them takes a separate call of Save.
 */
#include "ui/debugger/DBGpConfigForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quillet {

TDBGpConfigForm::TDBGpConfigForm(const QString& folder, QWidget* parent)
    : QDialog(parent), FFolder(folder) {
    setObjectName(QStringLiteral("TDBGpConfigForm"));
    setWindowTitle(QStringLiteral("DBGp Configuration"));
    auto* layout = new QVBoxLayout(this);

    auto* misc = new QGroupBox(QStringLiteral(" Misc "), this);
    auto* form = new QFormLayout(misc);
    CheckBoxBreakAtFirst =
        new QCheckBox(QStringLiteral("Break at first line when debugging starts"), misc);
    form->addRow(CheckBoxBreakAtFirst);
    // The ranges keep the engine alive and quick: an unlimited depth crashes
    // it, and tens of thousands of children take it minutes.
    auto spin = [misc](int min, int max) {
        auto* s = new QSpinBox(misc);
        s->setRange(min, max);
        return s;
    };
    SpinDepth = spin(TDBGpLimits::MinDepth, TDBGpLimits::MaxDepth);
    SpinChild = spin(TDBGpLimits::MinChild, TDBGpLimits::MaxChild);
    SpinData = spin(TDBGpLimits::MinData, TDBGpLimits::MaxData);
    form->addRow(QStringLiteral("Maximum depth of elements:"), SpinDepth);
    form->addRow(QStringLiteral("Maximum child elements:"), SpinChild);
    form->addRow(QStringLiteral("Maximum variable data:"), SpinData);
    layout->addWidget(misc);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Ok"), this);
    // Enter is Ok; Escape is Cancel, as in every dialog.
    BitBtn2->setDefault(true);
    // A push button in a dialog is an auto-default one, so Cancel would take Enter while it has
    // the focus.
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes last, as it needs the spin edits with their ranges set.
    Init();
}

void TDBGpConfigForm::Init() {
    TDBGpLimits limits = Limits();
    LoadDBGpConfig(FFolder, limits);
    // The ranges apply here too: a spin edit moves a value outside its range to the nearest end,
    // so Limits may differ from what was loaded.
    SpinDepth->setValue(limits.Depth);
    SpinChild->setValue(limits.Child);
    SpinData->setValue(limits.Data);
}

TDBGpLimits TDBGpConfigForm::Limits() const {
    TDBGpLimits limits;
    limits.Depth = SpinDepth->value();
    limits.Child = SpinChild->value();
    limits.Data = SpinData->value();
    return limits;
}

// Only the three limits are passed on; the check box is not among them.
bool TDBGpConfigForm::Save(QString* error) const {
    return SaveDBGpConfig(FFolder, Limits(), error);
}

// Escape and the Cancel button both arrive here through reject, so one place restores the values.
void TDBGpConfigForm::done(int result) {
    if (result != Accepted)
        Init();
    QDialog::done(result);
}

void TDBGpConfigForm::showEvent(QShowEvent* e) {
    Init();
    QDialog::showEvent(e);
}

} // namespace quillet
