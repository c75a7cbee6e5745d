#pragma once
// What a user-interface back end does: present forms and boxes and feed the user's actions back
// through the same entry points code uses. The modal rules themselves live in TForm.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace forms {

class TForm;
class TOpenDialog;
class TSavePictureDialog;

class Backend {
public:
    virtual ~Backend() = default;

    // A modal run: BeginModal presents the form (before its OnShow), then WaitUserAction is
    // called until form.ModalDone(); each call waits for and feeds at most one batch of user
    // actions, each through form.RunUserAction. EndModal comes last, also when the run ends by
    // an exception that the modal loop does not show.
    virtual void BeginModal(TForm& form) = 0;
    virtual void WaitUserAction(TForm& form) = 0;
    virtual void EndModal(TForm& form) = 0;

    // Shows every running form's controls as they stand now, so that a box that a handler opens
    // stands over an up-to-date form. It takes no user action and runs no handler. A back end
    // that draws nothing has nothing to show.
    virtual void PresentForms() {}

    virtual void ShowMessageBox(const std::string& caption, const std::string& text) = 0;
    // text already carries the error display's full stop.
    virtual void ShowError(const std::string& caption, const std::string& text) = 0;
    // The confirmed file name as the user gave it, or nothing when cancelled.
    virtual std::optional<std::string> RunOpenDialog(TOpenDialog& dialog) = 0;
    // The same for the dialog that picks a picture file to write.
    virtual std::optional<std::string> RunSavePictureDialog(TSavePictureDialog& dialog) = 0;
    // The edited text, or nothing when cancelled.
    virtual std::optional<std::string> RunInputBox(const std::string& caption,
                                                   const std::string& prompt,
                                                   const std::string& value) = 0;
};

// Replaces the back end (nullptr removes it); returns the previous one.
std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend);
// Used once when a back end is first needed and none is installed.
void SetBackendFactory(std::function<std::unique_ptr<Backend>()> factory);
// The installed back end, made by the factory if need be. Throws std::logic_error when there
// is neither.
Backend& CurrentBackend();
// The installed back end once it has presented the running forms: what every box and file
// dialog is shown through.
Backend& BackendForBox();

} // namespace forms
