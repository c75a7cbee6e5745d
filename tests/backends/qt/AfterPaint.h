#pragma once
// Sees a widget right after each of its paints, whatever caused the paint: so a test can look
// at what a handler draws while it runs, before anything else has had a chance to run.

#include <QObject>
#include <QWidget>
#include <functional>

namespace qttest {

class AfterPaint : public QObject {
public:
    // Watches widget until this object or the widget goes.
    AfterPaint(QWidget& widget, std::function<void(QWidget& widget)> after);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWidget&)> after_;
    bool inside_ = false; // paints during the delivery or the look go through unwatched
};

// What the window's screen shows of a widget of it: its backing store, where paints land.
QImage OnScreen(QWidget& widget);

} // namespace qttest
