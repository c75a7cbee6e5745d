/*
 * Runs forms and boxes with Qt widgets. BeginModal adds a window to the running list,
 * WaitUserAction plays one action on it, and EndModal removes it, so waits belong between the
 * other two. Boxes need no entry in that list: each is built, run through runBox_ and destroyed
 * within its call. Forms and boxes alike hold an ApplicationUse for as long as they stand.
 */
#include "backends/qt/QtBackend.h"

#include "backends/qt/Boxes.h"
#include "backends/qt/FormWindow.h"
#include "backends/qt/QtApplication.h"
#include "backends/qt/SavePictureBox.h"

#include <QFileDialog>
#include <QInputDialog>
#include <algorithm>
#include <stdexcept>

namespace qtbackend {

// Members are built in order and destroyed in reverse, so the QApplication exists before the
// window's widgets and until they are gone.
struct QtBackend::RunningForm {
    explicit RunningForm(forms::TForm& form) : window(form) {}
    ApplicationUse application; // outlives the window
    FormWindow window;
};

QtBackend::QtBackend(TestHooks hooks)
    : runBox_(hooks.runBox ? std::move(hooks.runBox) : [](QDialog& box) { return box.exec(); }),
      onWait_(std::move(hooks.onWait)) {
    // Fails here instead of at the first form; the check makes no QApplication.
    CheckCanShowWindows();
}

QtBackend::~QtBackend() = default;

FormWindow* QtBackend::WindowOf(const forms::TForm& form) const {
    for (const auto& running : running_)
        if (&running->window.Form() == &form)
            return &running->window;
    return nullptr;
}

void QtBackend::BeginModal(forms::TForm& form) {
    // The list holds pointers, so a nested form that makes it grow leaves the outer windows at
    // their addresses, which a wait in progress still uses.
    FormWindow& window = running_.emplace_back(std::make_unique<RunningForm>(form))->window;
    // State goes in before showing, because ShowModal picks the first focus by which widgets are
    // visible and enabled.
    window.Refresh();
    window.ShowModal();
}

void QtBackend::WaitUserAction(forms::TForm& form) {
    FormWindow* window = WindowOf(form);
    if (!window)
        throw std::logic_error("a wait for a form that is not running modally");
    // Stays empty without the test hook.
    std::function<void()> whileWaiting;
    if (onWait_)
        whileWaiting = [this, window] { onWait_(*window); };
    window->Actions().PlayOne([window] { window->Refresh(); }, whileWaiting);
}

void QtBackend::EndModal(forms::TForm& form) {
    // Destroying the window hides it and lifts the block on the other windows; what the user
    // did after the run's last action is dropped with it.
    std::erase_if(running_,
                  [&form](const auto& running) { return &running->window.Form() == &form; });
}

void QtBackend::PresentForms() {
    // The widgets take the controls' state now; the box's own loop then paints them, and the
    // form's windows are blocked by then, so no other handler runs.
    for (const auto& running : running_)
        running->window.Refresh();
}

void QtBackend::ShowMessageBox(const std::string& caption, const std::string& text) {
    ApplicationUse application;
    QMessageBox box;
    SetUpMessageBox(box, QMessageBox::NoIcon, caption, text);
    runBox_(box);
}

void QtBackend::ShowError(const std::string& caption, const std::string& text) {
    ApplicationUse application;
    QMessageBox box;
    SetUpMessageBox(box, QMessageBox::Critical, caption, text);
    runBox_(box);
}

std::optional<std::string>
QtBackend::RunFileBox(const std::function<void(QFileDialog& box)>& setUp) {
    ApplicationUse application;
    QFileDialog box;
    setUp(box);
    // A runBox hook may accept without a file chosen, so the list is checked before its front is
    // taken. Of several names only the first is returned.
    if (runBox_(box) != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return box.selectedFiles().front().toStdString();
}

std::optional<std::string> QtBackend::RunOpenDialog(forms::TOpenDialog& dialog) {
    return RunFileBox([&dialog](QFileDialog& box) { SetUpOpenDialog(box, dialog); });
}

std::optional<std::string> QtBackend::RunSavePictureDialog(forms::TSavePictureDialog& dialog) {
    return RunFileBox([&dialog](QFileDialog& box) { SetUpSavePictureDialog(box, dialog); });
}

std::optional<std::string> QtBackend::RunInputBox(const std::string& caption,
                                                  const std::string& prompt,
                                                  const std::string& value) {
    ApplicationUse application;
    QInputDialog box;
    SetUpInputBox(box, caption, prompt, value);
    // Cancelling gives no value, while accepting an emptied field gives an empty string, so
    // callers can tell the two apart.
    if (runBox_(box) != QDialog::Accepted)
        return std::nullopt;
    return box.textValue().toStdString();
}

} // namespace qtbackend
