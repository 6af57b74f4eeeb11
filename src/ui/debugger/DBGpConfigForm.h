// "DBGp Configuration": whether a session stops at the script's first line,
// and the three limits of the variable data the engine returns. The limits
// live in the spin edits, read from DBGp.xml whenever the dialog is created
// or shown, so Cancel forgets what was changed.
#pragma once

#include "core/debugger/DBGpConfig.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace quillet {

class TDBGpConfigForm : public QDialog {
    Q_OBJECT
public:
    // folder: where DBGp.xml is read and written.
    explicit TDBGpConfigForm(const QString& folder, QWidget* parent = nullptr);

    QCheckBox* CheckBoxBreakAtFirst = nullptr;
    QSpinBox* SpinDepth = nullptr;
    QSpinBox* SpinChild = nullptr;
    QSpinBox* SpinData = nullptr;
    QPushButton* BitBtn1 = nullptr; // "Cancel"
    QPushButton* BitBtn2 = nullptr; // "Ok"

    // Reads DBGp.xml into the spin edits (defaults when it cannot be read).
    void Init();
    TDBGpLimits Limits() const;
    // Writes the spin edits' values to DBGp.xml; false with the reason.
    bool Save(QString* error) const;
    const QString& Folder() const { return FFolder; }
    // Another folder for the file (tests use a temporary one); read at once.
    void SetFolder(const QString& folder) {
        FFolder = folder;
        Init();
    }

    // Cancel also puts the file's values back: the spin edits are what the
    // next session start sends.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString FFolder;
};

} // namespace quillet
