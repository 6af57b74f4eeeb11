/*
 * Makes icons that ask the application style for their standard picture at first use, not at
 * creation. DeferredStandardIcon wraps an engine holding just the picture's identifier; its
 * painting and size requests all pass through Icon(), which fetches the real icon and keeps it.
 */
#include "ui/app/StyleIcon.h"

#include <QApplication>
#include <QIconEngine>

#include <optional>

namespace quillet {

namespace {

class TDeferredIconEngine final : public QIconEngine {
public:
    explicit TDeferredIconEngine(QStyle::StandardPixmap picture) : FPicture(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The copy takes along the icon if it is already fetched, otherwise it fetches its own later.
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuilletDeferredStandardIcon"); }

private:
    QStyle::StandardPixmap FPicture;
    std::optional<QIcon> FIcon;

    const QIcon& Icon() {
        // Fetched once per engine, so a later change of application style does not reach an icon
        // already in use.
        if (!FIcon)
            FIcon = QApplication::style()->standardIcon(FPicture);
        return *FIcon;
    }
};

} // namespace

QIcon DeferredStandardIcon(QStyle::StandardPixmap picture) {
    // The QIcon takes ownership of the engine.
    return QIcon(new TDeferredIconEngine(picture));
}

} // namespace quillet
