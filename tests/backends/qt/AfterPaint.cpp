#include "AfterPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace qttest {

AfterPaint::AfterPaint(QWidget& widget, std::function<void(QWidget& widget)> after)
    : after_(std::move(after)) {
    widget.installEventFilter(this);
}

bool AfterPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || inside_)
        return false;
    inside_ = true;
    // The paint itself, then the look; the event is then taken, so it paints only once.
    QCoreApplication::sendEvent(watched, event);
    after_(*static_cast<QWidget*>(watched));
    inside_ = false;
    return true;
}

QImage OnScreen(QWidget& widget) {
    QWidget& window = *widget.window();
    const QPoint at = widget.mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage();
}

} // namespace qttest
