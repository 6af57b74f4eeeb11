// The debug panel's lists in report style: read-only, whole rows selected,
// Consolas at 13 pixels, fixed column widths; Ctrl+C copies the current
// row, its cells separated by tabs.
#pragma once

#include <QTreeWidget>

#include <initializer_list>
#include <utility>

namespace quillet {

class TDebugListView : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    // The current row's cells, tab-separated; empty without one.
    QString RowText() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

TDebugListView* NewDebugListView(QWidget* parent, const QString& name,
                                 std::initializer_list<std::pair<const char*, int>> columns);

} // namespace quillet
