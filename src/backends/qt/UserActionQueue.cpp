/*
 * Keeps the user's actions until the modal run takes one, and ends the waiting event loop when an
 * action arrives.
 */
#include "backends/qt/UserActionQueue.h"

#include "forms/Form.h"

#include <QEventLoop>
#include <QTimer>

namespace qtbackend {

void UserActionQueue::Push(std::function<void()> action) {
    pending_.push_back(std::move(action));
    if (waiting_)
        waiting_->quit();
}

void UserActionQueue::PlayOne(const std::function<void()>& beforeWait,
                              const std::function<void()>& whileWaiting) {
    if (pending_.empty()) {
        beforeWait();
        QEventLoop loop;
        if (whileWaiting)
            QTimer::singleShot(0, &loop, whileWaiting);
        waiting_ = &loop;
        // The queue, not the loop's return, decides when the wait is over.
        while (pending_.empty())
            loop.exec();
        waiting_ = nullptr;
    }
    // Taken off before it runs, so the action itself may push or clear.
    std::function<void()> action = std::move(pending_.front());
    pending_.pop_front();
    form_.RunUserAction(action);
}

} // namespace qtbackend
