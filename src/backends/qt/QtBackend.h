#pragma once
// The Qt 6 Widgets back end: real windows for the forms, Qt's boxes for the module's boxes.
// It holds no rule of the tools: every click, typed text, edited cell and close box goes to
// the controls' own entry points, as the user's action of the form's modal run.

#include "forms/Backend.h"

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QFileDialog;
class QWidget;

namespace qtbackend {

class FormWindow;

class QtBackend : public forms::Backend {
public:
    // What tests put in the user's place. Without them the back end serves the user.
    struct TestHooks {
        // Runs a box that the back end has set up (a QMessageBox, a QInputDialog, a
        // QFileDialog) and returns its result code, as exec would.
        std::function<int(QDialog& box)> runBox;
        // Runs once each time a form's run waits for the user, among the events of that wait,
        // with the form's window showing the controls' state.
        std::function<void(QWidget& window)> onWait;
    };

    // Throws std::runtime_error where no window can be shown. While a form or box is up there
    // is a QApplication: the host's, or one made for the time.
    explicit QtBackend(TestHooks hooks = {});
    ~QtBackend() override;

    void BeginModal(forms::TForm& form) override;
    void WaitUserAction(forms::TForm& form) override;
    void EndModal(forms::TForm& form) override;
    void PresentForms() override;
    void ShowMessageBox(const std::string& caption, const std::string& text) override;
    void ShowError(const std::string& caption, const std::string& text) override;
    std::optional<std::string> RunOpenDialog(forms::TOpenDialog& dialog) override;
    std::optional<std::string> RunSavePictureDialog(forms::TSavePictureDialog& dialog) override;
    std::optional<std::string> RunInputBox(const std::string& caption, const std::string& prompt,
                                           const std::string& value) override;

private:
    struct RunningForm;
    FormWindow* WindowOf(const forms::TForm& form) const;
    // Qt's file dialog, set up by setUp and run: the chosen name, or nothing.
    std::optional<std::string> RunFileBox(const std::function<void(QFileDialog& box)>& setUp);

    std::function<int(QDialog& box)> runBox_;
    std::function<void(QWidget& window)> onWait_;
    std::vector<std::unique_ptr<RunningForm>> running_; // innermost last
};

} // namespace qtbackend
