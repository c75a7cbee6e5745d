#pragma once
// The scripted back end: plays a script of user actions and writes a transcript of what the
// user would have seen (grammar and transcript: docs/script-reference.md).

#include "backends/script/ScriptError.h"
#include "backends/script/ScriptParser.h"
#include "forms/Backend.h"
#include "forms/Component.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace script {

class ScriptBackend : public forms::Backend {
public:
    // What a script error does: Throw raises ScriptError out of the request (it is no
    // rtl::Exception, so the modal loop lets it pass) and every later request raises it again;
    // Exit writes "script error: NAME: line N: ..." to stderr and ends the process with 2.
    enum class OnError { Throw, Exit };

    // A script that does not parse fails the first request.
    ScriptBackend(std::string_view script, std::string name, std::ostream& transcript,
                  OnError onError = OnError::Throw);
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
    std::optional<std::string> RunInputBox(const std::string& caption, const std::string& prompt,
                                           const std::string& value) override;

    // Takes ownership of the stream the transcript goes to.
    void KeepTranscriptStream(std::unique_ptr<std::ostream> stream);

private:
    [[noreturn]] void Fail(const ScriptError& error);
    void CheckNotFailed();
    void Write(const std::string& line);
    const Action& NextAnswer(const std::string& box, Verb yes, Verb no);
    void Play(const Action& action, forms::TForm& form);
    forms::TComponent& Lookup(const Action& action, forms::TForm& form);
    template <class T> T& Target(const Action& action, forms::TForm& form, const char* needs);
    [[noreturn]] void Unsupported(const Action& action, const forms::TComponent& component,
                                  const char* needs);
    std::string DumpState(const Action& action, forms::TComponent& component);

    std::string name_;
    std::ostream& transcript_;
    std::unique_ptr<std::ostream> ownedTranscript_;
    OnError onError_;
    std::vector<Action> actions_;
    std::size_t next_ = 0;
    const forms::TForm* closedAtEnd_ = nullptr; // the form the ended script gave the close box
    int modalDepth_ = 0;                        // modal runs under way, nested in handlers
    std::string error_;
    std::optional<ScriptError> failure_;
};

// The back end that SEISTOOLS_UI_SCRIPT asks for, transcript to SEISTOOLS_UI_TRANSCRIPT or
// stdout, errors ending the process; nullptr when the variable is unset or empty. A script
// or transcript file that cannot be opened ends the process with a message and 2.
std::unique_ptr<forms::Backend> BackendFromEnvironment();

} // namespace script
