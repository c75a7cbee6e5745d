#pragma once
// The window of a form in its modal run: the form's caption, frame, client size and place, one
// view per control (a panel's inside the panel's), and the close box and the user's resizing
// pushed to the form as user actions.

#include "backends/qt/ControlView.h"
#include "backends/qt/UserActionQueue.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace forms {
class TControl;
class TForm;
} // namespace forms

namespace qtbackend {

class FormWindow : public QWidget {
public:
    explicit FormWindow(forms::TForm& form);
    ~FormWindow() override;

    forms::TForm& Form() const { return form_; }
    UserActionQueue& Actions() { return actions_; }

    // Shows the form's and the controls' current state.
    void Refresh();
    // Shows the window where the form's position rule puts it, blocking every other window of
    // the application until it is gone.
    void ShowModal();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A view for each of holder's controls on widget, and for theirs on each view's widget,
    // each holder's in tab order.
    void AddViews(const forms::TControl& holder, QWidget& widget);

    forms::TForm& form_;
    UserActionQueue actions_;
    std::vector<std::unique_ptr<ControlView>> views_; // in tab order, a holder before its own
};

} // namespace qtbackend
