// The style configurator: the list of named colour styles ("Default" first,
// never changed), their 26 colours and bold flags, and Apply, which makes the
// selected style the one every editor paints with. The styles reach
// "styles.xml" in the data folder whenever the window closes.
#pragma once

#include "core/settings/Styles.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace quillet {

class TStyleConfiguratorForm : public QDialog {
    Q_OBJECT
public:
    // Reads the styles from dataFolder + "styles.xml" and makes the one
    // selected at the last close the active style. active is the style the
    // editors paint with; its owner outlives the configurator.
    TStyleConfiguratorForm(const QString& dataFolder, TActiveStyle& active,
                           QWidget* parent = nullptr);

    QListWidget* ListBox = nullptr;
    std::vector<TColorRow> StyleColorArray;
    std::vector<TBoldRow> StyleBoldArray;
    // The active style's rows, read by every editor's paint.
    TColorRow& ColorAr;
    TBoldRow& BoldAr;
    int SelIdx = 0;
    std::array<QLabel*, StyleClassCount> ImagesPtr{};
    std::array<QCheckBox*, StyleClassCount> BoldPtr{}; // classes 2 to 25
    QToolButton *AddBtn = nullptr, *DelBtn = nullptr, *UpdBtn = nullptr, *AplBtn = nullptr;

    // Repaints every open editor after Apply.
    std::function<void()> FOnApply;

    void FormCreate();
    void FormClose();
    void ListBoxClick();
    void Img01Click(int tag);
    void Bold03Click(int tag);
    void AddBtnClick();
    void DelBtnClick();
    void UpdBtnClick();
    void AplBtnClick();

    // The list as the file stores it.
    TStyleSet StyleSet() const;
    QString StylesPath() const { return StylesFilePath(FDataFolder); }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    int Selected() const;
    void Select(int row);
    void DrawSwatches();
    void DrawSwatch(int k, TColor c);
    TActiveStyle& FActive;
    QString FDataFolder;
};

} // namespace quillet
