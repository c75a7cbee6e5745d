/*
 * Runs one export against the scripted back end and gathers what it wrote. RunScript wraps a
 * ScriptBackend in a HookedBackend, installs it, calls the export, takes it out again, and then
 * reads the error from the back end and the transcript from the string stream. HookedBackend
 * passes its calls on and puts a counted hook in front of the two file dialogs.
 */
#include "ScriptRun.h"

#include "backends/script/ScriptBackend.h"
#include "forms/Backend.h"

#include <algorithm>
#include <sstream>

namespace testsupport {

// Matches a whole line, verb and quotes included, not a part of one.
bool ScriptRun::Has(const std::string& line) const {
    return std::find(transcript.begin(), transcript.end(), line) != transcript.end();
}

std::string ScriptRun::Text() const {
    std::string text;
    for (const std::string& line : transcript)
        text += line + "\n";
    return text + (error.empty() ? "" : "script error: " + error + "\n");
}

namespace {

// The scripted back end with a hook before each file dialog, so that a test can change files
// while the dialog is up.
class HookedBackend : public forms::Backend {
public:
    HookedBackend(std::unique_ptr<script::ScriptBackend> inner, std::function<void(int)> hook)
        : inner_(std::move(inner)), hook_(std::move(hook)) {}
    const script::ScriptBackend& Inner() const { return *inner_; }

    void BeginModal(forms::TForm& form) override { inner_->BeginModal(form); }
    void WaitUserAction(forms::TForm& form) override { inner_->WaitUserAction(form); }
    void EndModal(forms::TForm& form) override { inner_->EndModal(form); }
    void PresentForms() override { inner_->PresentForms(); }
    void ShowMessageBox(const std::string& caption, const std::string& text) override {
        inner_->ShowMessageBox(caption, text);
    }
    void ShowError(const std::string& caption, const std::string& text) override {
        inner_->ShowError(caption, text);
    }
    std::optional<std::string> RunOpenDialog(forms::TOpenDialog& dialog) override {
        if (hook_)
            hook_(dialogs_++);
        return inner_->RunOpenDialog(dialog);
    }
    std::optional<std::string> RunSavePictureDialog(forms::TSavePictureDialog& dialog) override {
        if (hook_)
            hook_(dialogs_++);
        return inner_->RunSavePictureDialog(dialog);
    }
    std::optional<std::string> RunInputBox(const std::string& caption, const std::string& prompt,
                                           const std::string& value) override {
        return inner_->RunInputBox(caption, prompt, value);
    }

private:
    std::unique_ptr<script::ScriptBackend> inner_;
    std::function<void(int)> hook_;
    // Open and save-picture dialogs share this count, so the hook's index follows the order in
    // which they come up. Input boxes do not count.
    int dialogs_ = 0;
};

} // namespace

ScriptRun RunScript(const std::string& script, const std::function<void()>& exportCall,
                    const std::function<void(int)>& beforeOpenDialog,
                    const std::function<void(const forms::TControl&)>& onDraw) {
    // Declared before the back end that writes to it, so it is destroyed after it.
    std::ostringstream out;
    auto scripted = std::make_unique<script::ScriptBackend>(script, "test", out);
    scripted->SetDrawHook(onDraw);
    forms::InstallBackend(std::make_unique<HookedBackend>(std::move(scripted), beforeOpenDialog));
    exportCall();
    // Installing null returns the back end installed above, which keeps it alive for the reading
    // of its error.
    auto backend = forms::InstallBackend(nullptr);
    ScriptRun run;
    // The cast relies on the export leaving the installed back end in place.
    run.error = static_cast<HookedBackend&>(*backend).Inner().Error();
    std::istringstream lines(out.str());
    // getline drops the newlines, and a last line without one still becomes an entry.
    for (std::string line; std::getline(lines, line);)
        run.transcript.push_back(line);
    return run;
}

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        // A quote or backslash inside the text gets a backslash in front: a"b becomes "a\"b".
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace testsupport
