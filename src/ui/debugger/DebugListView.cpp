/*
 * Sets up the debug panel's flat, read-only lists, where one whole row is selected at a time and
 * the copy shortcut puts the current row on the clipboard as text.
 */
#include "ui/debugger/DebugListView.h"

#include "ui/debugger/DebugPanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace quillet {

QString TDebugListView::RowText() const {
    const QTreeWidgetItem* item = currentItem();
    if (!item)
        return QString();
    // An empty cell still gets its tab, so pasted columns line up: "a", "" and "c" give a, two
    // tabs, c.
    QStringList cells;
    for (int c = 0; c < columnCount(); ++c)
        cells << item->text(c);
    return cells.join(u'\t');
}

void TDebugListView::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Copy)) {
        // Without a current row the clipboard keeps its content, and the key still does not reach
        // the base class.
        if (currentItem())
            QGuiApplication::clipboard()->setText(RowText());
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

TDebugListView* NewDebugListView(QWidget* parent, const QString& name,
                                 std::initializer_list<std::pair<const char*, int>> columns) {
    auto* v = new TDebugListView(parent);
    v->setObjectName(name);
    v->setFont(DebugPanelFont());
    v->setRootIsDecorated(false);
    v->setUniformRowHeights(true);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->header()->setStretchLastSection(false);
    QStringList captions;
    for (const auto& [caption, width] : columns)
        captions << QString::fromLatin1(caption);
    // The labels also create the columns, so they come before the widths: a new tree has one
    // column, and a width for a missing one is ignored.
    v->setHeaderLabels(captions);
    int c = 0;
    for (const auto& [caption, width] : columns)
        v->setColumnWidth(c++, width);
    return v;
}

} // namespace quillet
