// A handler run on every resize of a widget, for panels whose owner reacts
// to their size without subclassing them.
#pragma once

#include <QEvent>
#include <QWidget>

#include <functional>

namespace quillet {

class TResizeHook : public QObject {
public:
    // Watches `watched` from now on; goes with it.
    TResizeHook(QWidget* watched, std::function<void()> onResize)
        : QObject(watched), FOnResize(std::move(onResize)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            FOnResize();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> FOnResize;
};

} // namespace quillet
