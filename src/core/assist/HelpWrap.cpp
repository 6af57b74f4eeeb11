#include "core/assist/HelpWrap.h"

#include <algorithm>

namespace quillet {

namespace {

class TWrapper {
public:
    explicit TWrapper(int width) { FOut.Width = width; }

    void Add(QChar c) {
        FRow += c;
        if (c != u' ' || Fits(FRow))
            return;
        const qsizetype blank = FRow.lastIndexOf(u' ', FRow.size() - 2);
        if (blank < 0) {
            Widen(FRow);
            return;
        }
        FOut.Rows.append(FRow.left(blank + 1));
        FRow.remove(0, blank + 1);
        // A word longer than the window is what is left: it widens it.
        if (!Fits(FRow))
            Widen(FRow);
    }

    // A carriage return or the end of the text: the row is drawn, cut once
    // at its last blank when it is too wide.
    void EndRow() {
        if (!Fits(FRow)) {
            const qsizetype blank = FRow.lastIndexOf(u' ');
            if (blank >= 0) {
                FOut.Rows.append(FRow.left(blank + 1));
                FRow.remove(0, blank + 1);
            }
            if (!Fits(FRow))
                Widen(FRow);
        }
        FOut.Rows.append(FRow);
        FRow.clear();
    }

    THelpLayout Finish() {
        EndRow();
        FOut.Height = int(FOut.Rows.size()) * HelpRowHeight + 5;
        return std::move(FOut);
    }

private:
    bool Fits(const QString& row) const { return row.size() * HelpCellWidth <= FOut.Width; }
    void Widen(const QString& row) {
        FOut.Width = std::max(FOut.Width, int(row.size() + 1) * HelpCellWidth);
    }

    THelpLayout FOut;
    QString FRow;
};

} // namespace

THelpLayout WrapHelpText(QStringView text, int width) {
    TWrapper w(width);
    for (const QChar c : text) {
        if (c == u'\n')
            continue;
        if (c == u'\r')
            w.EndRow();
        else
            w.Add(c);
    }
    return w.Finish();
}

} // namespace quillet
