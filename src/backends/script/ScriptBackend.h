#pragma once
// The scripted back end: plays a script of user actions and writes a transcript of what the
// user would have seen (grammar and transcript: docs/script-reference.md).

#include "backends/script/ScriptError.h"
#include "backends/script/ScriptParser.h"
#include "flat/FlatProgressBar.h"
#include "forms/Backend.h"
#include "forms/Component.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace script {

class ScriptBackend : public forms::Backend {
public:
    // A script error raises ScriptError, its File() the script's name, out of the request (it
    // is no rtl::Exception, so the modal loop lets it pass), and every later request raises it
    // again. A script that does not parse fails the first request.
    ScriptBackend(std::string_view script, std::string name, std::ostream& transcript);
    ~ScriptBackend() override;

    // The first script error ("line N: ..." or "end of script: ..."), empty while there is none.
    const std::string& Error() const { return error_; }
    // True when every action of the script has been played.
    bool AtEnd() const { return next_ >= actions_.size(); }

    void BeginModal(forms::TForm& form) override;
    void WaitUserAction(forms::TForm& form) override;
    void EndModal(forms::TForm& form) override;
    void ShowMessageBox(const std::string& caption, const std::string& text) override;
    void ShowError(const std::string& caption, const std::string& text) override;
    std::optional<std::string> RunOpenDialog(forms::TOpenDialog& dialog) override;
    std::optional<std::string> RunSavePictureDialog(forms::TSavePictureDialog& dialog) override;
    std::optional<std::string> RunInputBox(const std::string& caption, const std::string& prompt,
                                           const std::string& value) override;

    // Takes ownership of the stream the transcript goes to.
    void KeepTranscriptStream(std::unique_ptr<std::ostream> stream);

    // Runs each time a control of a running form draws itself at once while a handler runs (a
    // progress bar as the run steps it), so that a test can see it between the steps.
    void SetDrawHook(std::function<void(const forms::TControl&)> hook) {
        drawHook_ = std::move(hook);
    }

private:
    void Record(const ScriptError& error);
    // Presents the running forms' progress bars: their immediate drawing goes to the draw hook.
    class BarHook : public flat::BarPresenter {
    public:
        explicit BarHook(const std::function<void(const forms::TControl&)>& hook) : hook_(hook) {}
        void DrawNow(const flat::TFlatProgressBar& bar) override {
            if (hook_)
                hook_(bar);
        }
        void Invalidate(const flat::TFlatProgressBar&) override {}

    private:
        const std::function<void(const forms::TControl&)>& hook_;
    };
    static void PresentBars(forms::TForm& form, flat::BarPresenter* presenter);

    [[noreturn]] void Fail(const ScriptError& error);
    void CheckNotFailed();
    void Write(const std::string& line);
    const Action& NextAnswer(const std::string& box, Verb yes, Verb no);
    std::optional<std::string> AnswerFileDialog(const std::string& box);
    void Play(const Action& action, forms::TForm& form);
    void PlayClick(const Action& action, forms::TForm& form);
    void PlayType(const Action& action, forms::TForm& form);
    void PlayArrow(const Action& action, forms::TForm& form);
    forms::TComponent& Lookup(const Action& action, forms::TForm& form);
    // The named control when it is a T, visible and enabled; else a script error.
    template <class T> T& Target(const Action& action, forms::TForm& form, const char* needs);
    template <class T> T& Usable(const Action& action, T& control);
    [[noreturn]] void Unsupported(const Action& action, const forms::TComponent& component,
                                  const char* needs);
    std::string DumpState(const Action& action, forms::TComponent& component);

    std::string name_;
    std::ostream& transcript_;
    std::unique_ptr<std::ostream> ownedTranscript_;
    std::vector<Action> actions_;
    std::size_t next_ = 0;
    const forms::TForm* closedAtEnd_ = nullptr; // the form the ended script gave the close box
    int modalDepth_ = 0;                        // modal runs under way, nested in handlers
    std::string error_;
    std::optional<ScriptError> failure_;
    std::function<void(const forms::TControl&)> drawHook_;
    BarHook barHook_{drawHook_};
};

// The back end that SEISTOOLS_UI_SCRIPT asks for, transcript to SEISTOOLS_UI_TRANSCRIPT or
// stdout; nullptr when the variable is unset or empty. A script or transcript file that cannot
// be opened raises ScriptError::Unusable.
std::unique_ptr<forms::Backend> BackendFromEnvironment();

} // namespace script
