// The completion box: a frameless popup made once after the main window,
// shown at the caret on Ctrl+Space and hidden again; its edges resize it
// and the size is kept in the main window's BoxW and BoxH. The list inside
// (TWordBox) takes the keys while it shows; the editor gets the focus back
// when it closes. It closes as soon as the editor it opened for is no
// longer the one shown, and never inserts into another.
#pragma once

#include "core/assist/AssistSettings.h"
#include "core/syntax/KeywordLists.h"

#include <QPointer>
#include <QWidget>

class QFrame;

namespace quillet {

class TPHPEdit;
class TWordBox;
class TBoxHint;

class TWordBoxForm : public QWidget {
    Q_OBJECT
public:
    // settings: the main window's BoxW and BoxH, written while the user
    // drags an edge.
    TWordBoxForm(const TKeywordLists& lists, TAssistSettings& settings, QWidget* owner);

    QFrame* Panel = nullptr;
    TWordBox* ListBox = nullptr;
    TBoxHint* BoxHint = nullptr;
    bool LDragging = false; // the right edge is being dragged
    bool BDragging = false; // the bottom edge is being dragged
    int iX = 0, iY = 0;     // the drag's last accepted mouse position

    // Opens the box at edit's caret, or shows "No offers" there for a second.
    void SetParams(TPHPEdit* edit);
    void CloseBox();
    // The main window became active: the box hides and takes the size the
    // settings give it.
    void FormActivate();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    // A key that reaches the form instead of the list goes to the editor and
    // closes the box.
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void EditorDestroyed(QObject* edit);
    void PanelMouseMove(QMouseEvent* e);
    void PanelMouseDown(QMouseEvent* e);
    TAssistSettings& FSettings;
    // The editor the box last opened for, watched for its hiding.
    QPointer<QWidget> FWatched;
};

} // namespace quillet
