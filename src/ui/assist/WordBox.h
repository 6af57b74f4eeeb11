// The completion list: a view over the entries of one TCompletion, drawn
// with the kind icon, the word in fixed cells and, for a PHP function, its
// signature in grey. It takes the keys while the box is open: navigation,
// the keys that move the caret, Enter, Escape and typed characters, which
// narrow the list and go on into the document.
#pragma once

#include "core/assist/Completion.h"

#include <QAbstractListModel>
#include <QImage>
#include <QListView>
#include <QPointer>

#include <memory>

namespace quillet {

class TPHPEdit;
class TWordBoxForm;
class TLineBoxHint;
struct TCellFonts;

// The entries as a list model; the view draws them itself.
class TWordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void Reset(const TWordEntries* entries);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const TWordEntries* FEntries = nullptr;
};

class TWordBox : public QListView {
    Q_OBJECT
public:
    static constexpr int ItemHeight = 16;

    TWordBox(const TKeywordLists& lists, TWordBoxForm* form);
    ~TWordBox() override;

    // Fills the list for the editor's caret, its text in cells of the
    // editor's screen scale; false when nothing is offered.
    bool Open(TPHPEdit* edit);
    // The editor the list is open for, while it is still the one shown.
    TPHPEdit* Editor() const;
    // The editor is being destroyed: the list lets go of it. True when it
    // was the list's editor.
    bool ForgetEditor(QObject* edit);
    // The selected row, -1 when none (nothing is selected on opening).
    int SelectedRow() const;
    void SelectRow(int row);
    // Inserts the selected entry (nothing when none is selected).
    void InsertSelected();

    TCompletion Completion; // PREF_, PlaceState, PlaceScanMd
    int lstIndex = -1;      // the item under the mouse
    int fOldIndex = -1;     // the item the signature hint was last considered for
    QImage FPHPFuncBmp, FJSObjBmp, FJSMthBmp, FPropBtm, FCSSAttrBmp, FHTMLTagBmp;
    TLineBoxHint* LineHint = nullptr;

    // Draws entry row into rect.
    void DrawItem(QPainter& p, const QRect& rect, int row, bool selected);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    // Tab is a character for the document, not a move to another control.
    bool focusNextPrevChild(bool) override { return false; }

private:
    // After a change of the prefix: shows the new entries, or closes the
    // box when there are none.
    void Refilled(bool any);
    void Navigate(int key);
    const QImage& Icon(TWordKind kind) const;

    TWordBoxForm* FForm;
    TWordListModel FModel;
    // The editor, kept as a widget: it is still asked for while its base
    // destructor runs, when it is no TPHPEdit any more.
    QPointer<QWidget> FEdit;
    double FScale = 1.0;
    std::unique_ptr<TCellFonts> FCellFonts;
    int FTextTop = 0;
};

} // namespace quillet
