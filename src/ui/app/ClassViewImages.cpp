// The Class View's sixteen pictures, painted when the view is made:
// a coloured badge per language for the roots, and small marks for the
// kinds of items. Drawn here rather than shipped as files, so the look
// is all in one place and no picture comes from elsewhere.
#include "ui/app/ClassView.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace quillet {

namespace {

constexpr int Size = 16;

QFont BadgeFont(int pixels) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void Letters(QPainter& p, const QRectF& r, const QString& text, const QColor& color,
             int pixels = 10) {
    p.setFont(BadgeFont(pixels));
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

// A rounded square filled with fill, text in white on it.
void Badge(QPainter& p, const QColor& fill, const QString& text, int pixels = 10) {
    p.setPen(fill.darker(140));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, Size - 1, Size - 1), 3, 3);
    Letters(p, QRectF(0, 0, Size, Size), text, Qt::white, pixels);
}

// A disc of the given diameter in the middle, with an optional letter.
void Disc(QPainter& p, const QColor& fill, qreal d, const QString& text = QString()) {
    p.setPen(fill.darker(150));
    p.setBrush(fill);
    const qreal o = (Size - d) / 2;
    p.drawEllipse(QRectF(o, o, d, d));
    if (!text.isEmpty())
        Letters(p, QRectF(0, 0, Size, Size), text, Qt::white, 9);
}

// A closed shape through the given points.
void Shape(QPainter& p, std::initializer_list<QPointF> points, const QColor& edge,
           const QColor& fill) {
    p.setPen(edge);
    p.setBrush(fill);
    p.drawPolygon(QPolygonF(QList<QPointF>(points)));
}

// A box seen from the front with its top and side: classes.
void Box(QPainter& p, const QColor& fill) {
    const QColor edge = fill.darker(160);
    Shape(p, {{2, 5}, {5, 2}, {14, 2}, {11, 5}}, edge, fill.lighter(130));
    Shape(p, {{11, 5}, {14, 2}, {14, 11}, {11, 14}}, edge, fill.darker(115));
    Shape(p, {{2, 5}, {11, 5}, {11, 14}, {2, 14}}, edge, fill);
}

// A diamond: functions and methods.
void Diamond(QPainter& p, const QColor& fill) {
    Shape(p, {{8, 1}, {15, 8}, {8, 15}, {1, 8}}, fill.darker(160), fill);
    p.setPen(QPen(fill.lighter(170), 1.5));
    p.drawLine(QPointF(5, 8), QPointF(8, 5));
}

// A sheet with a folded corner: included and linked files.
void Sheet(QPainter& p) {
    const QColor edge(0x60, 0x60, 0x60);
    Shape(p, {{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}}, edge, Qt::white);
    Shape(p, {{10, 1}, {10, 4}, {13, 4}}, edge, QColor(0xD0, 0xD0, 0xD0));
    // Whole pixels: lines of text, not a blur.
    for (int y : {6, 8, 10, 12})
        p.fillRect(QRect(5, y, y == 12 ? 4 : 6, 1), QColor(0x40, 0x70, 0xC0));
}

// An arrow into a pair of parentheses: calls.
void Call(QPainter& p) {
    const QColor c(0x2E, 0x8B, 0x57);
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 2, 6, 12), 100 * 16, 160 * 16);
    p.drawArc(QRectF(10, 2, 6, 12), -80 * 16, 160 * 16);
    p.drawLine(QPointF(1, 8), QPointF(9, 8));
    p.drawLine(QPointF(6, 5), QPointF(9, 8));
    p.drawLine(QPointF(6, 11), QPointF(9, 8));
}

QIcon Picture(int index) {
    QPixmap pm(Size, Size);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        switch (index) {
        case 0: // PHP
            Badge(p, QColor(0x77, 0x7B, 0xB4), QStringLiteral("P"));
            break;
        case 1: // constant
            Badge(p, QColor(0x8A, 0x6D, 0x3B), QStringLiteral("c"), 11);
            break;
        case 2: // variable
            Badge(p, QColor(0x3A, 0x87, 0x3A), QStringLiteral("$"), 11);
            break;
        case 3: // class
            Box(p, QColor(0xE0, 0x8A, 0x1E));
            break;
        case 4: // function or method
            Diamond(p, QColor(0x8E, 0x44, 0xAD));
            break;
        case 5: // parameter
            Disc(p, QColor(0x3C, 0x7D, 0xD9), 10);
            break;
        case 6: // local variable
            Disc(p, QColor(0x5C, 0xB8, 0x5C), 8);
            break;
        case 7: // trait
            Badge(p, QColor(0xC0, 0x39, 0x8B), QStringLiteral("T"));
            break;
        case 8: // interface
            Disc(p, QColor(0x1F, 0x6F, 0x8B), 14, QStringLiteral("I"));
            break;
        case 9: // include
            Sheet(p);
            break;
        case 10: // no item uses it: a quiet dot
            Disc(p, QColor(0x9A, 0x9A, 0x9A), 6);
            break;
        case 11: // JavaScript
            p.setPen(QColor(0xB8, 0xA0, 0x20));
            p.setBrush(QColor(0xF0, 0xDB, 0x4F));
            p.drawRect(QRectF(0.5, 0.5, Size - 1, Size - 1));
            Letters(p, QRectF(1, 2, Size, Size - 1), QStringLiteral("JS"), QColor(0x32, 0x33, 0x30),
                    8);
            break;
        case 12: // CSS
            Badge(p, QColor(0x26, 0x4D, 0xE4), QStringLiteral("#"), 11);
            break;
        case 13: // script call
            Call(p);
            break;
        case 14: // HTML
            Badge(p, QColor(0xE3, 0x4F, 0x26), QStringLiteral("<>"), 8);
            break;
        case 15: // selector
            Letters(p, QRectF(0, 0, Size, Size), QStringLiteral("{}"), QColor(0x26, 0x4D, 0xE4),
                    12);
            break;
        default:
            break;
        }
    }
    QIcon icon;
    // A selected node shows the same picture.
    icon.addPixmap(pm, QIcon::Normal);
    icon.addPixmap(pm, QIcon::Selected);
    return icon;
}

} // namespace

std::array<QIcon, 16> MakeClassViewImages() {
    std::array<QIcon, 16> images;
    for (int i = 0; i < 16; ++i)
        images[size_t(i)] = Picture(i);
    return images;
}

} // namespace quillet
