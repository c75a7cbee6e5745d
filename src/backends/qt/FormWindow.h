#pragma once
// The window of a form in its modal run: the form's caption, frame, client size and place, one
// view per control, and the close box pushed to the form as a user action.

#include "backends/qt/ControlView.h"
#include "backends/qt/UserActionQueue.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace forms {
class TForm;
}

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

private:
    forms::TForm& form_;
    UserActionQueue actions_;
    std::vector<std::unique_ptr<ControlView>> views_; // in tab order
};

} // namespace qtbackend
