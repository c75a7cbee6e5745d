#pragma once
// The user's actions on one modally running form, in the order they came. The widgets only push
// actions; the modal run plays them one per wait, outside Qt's event handling, so a handler
// never runs inside another one and never sees events while it runs (its own boxes aside).

#include <deque>
#include <functional>

class QEventLoop;

namespace forms {
class TForm;
}

namespace qtbackend {

class UserActionQueue {
public:
    explicit UserActionQueue(forms::TForm& form) : form_(form) {}

    // Queues an action for the form's next wait; it will run through form.RunUserAction.
    void Push(std::function<void()> action);

    // Plays the oldest queued action. When none is queued, runs beforeWait (the screen catches up
    // with the controls), then processes events until the user acts; whileWaiting, if set, runs
    // once among those events.
    void PlayOne(const std::function<void()>& beforeWait,
                 const std::function<void()>& whileWaiting = {});

    // Drops what the user did after the action that ended the run.
    void Clear() { pending_.clear(); }

private:
    forms::TForm& form_;
    std::deque<std::function<void()>> pending_;
    QEventLoop* waiting_ = nullptr;
};

} // namespace qtbackend
