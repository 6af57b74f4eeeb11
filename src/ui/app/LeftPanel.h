// The left panel: a page control with its tabs at the bottom, beside the
// main panel behind the left splitter. Its pages ("Class View", "File
// Explorer") come and go with their View switches; the panel itself is shown
// while any of them is.
#pragma once

#include <QTabWidget>

namespace quillet {

class TLeftPanel : public QTabWidget {
    Q_OBJECT
public:
    // The splitter holds the panel's width to this range.
    static constexpr int MinWidth = 150;
    static constexpr int MaxWidth = 500;

    explicit TLeftPanel(QWidget* parent);

    // Adds a page; returns its index.
    int AddPage(QWidget* page, const QString& caption);
    // Shows or hides the page's tab; a page that is shown comes to the front.
    void ShowPage(QWidget* page, bool shown);
};

} // namespace quillet
