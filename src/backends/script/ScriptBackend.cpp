/*
 * Plays a parsed script against running forms, one action per wait, and writes a transcript line
 * for what a user would see. A form's modal run calls BeginModal, then WaitUserAction repeatedly,
 * then EndModal; handlers started by an action may open further dialogs, which take their actions
 * or answers from the same list through next_. Errors all pass through Fail, which keeps the first
 * one and throws it, and the requests check for it before doing anything else. Once the script has
 * ended, each form still waiting is closed.
 */
#include "backends/script/ScriptBackend.h"

#include "backends/script/DumpTexts.h"
#include "forms/Button.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/Edit.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/ModalButton.h"
#include "forms/OpenDialog.h"
#include "forms/SavePictureDialog.h"
#include "forms/StringGrid.h"
#include "forms/UpDown.h"

#include <ostream>

namespace script {

namespace {

// Serves the error texts of NextAnswer, which passes only choose, answer and cancel; other verbs
// would also come out as "cancel".
const char* VerbWord(Verb verb) {
    switch (verb) {
    case Verb::Choose:
        return "choose";
    case Verb::Answer:
        return "answer";
    default:
        return "cancel";
    }
}

// An index as a script writes it: decimal digits, small enough for a grid or a list.
bool ParseIndex(const std::string& text, int& value) {
    // Nine digits at most keep the value within an int: the largest is 999999999. Signs and blanks
    // are refused.
    if (text.empty() || text.size() > 9)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        // "42" goes from 0 to 4, then 4 * 10 + 2 = 42. A bad character later on leaves the part
        // read so far in value, so callers must heed the result.
        value = value * 10 + (c - '0');
    }
    return true;
}

} // namespace

ScriptBackend::ScriptBackend(std::string_view script, std::string name, std::ostream& transcript)
    : name_(std::move(name)), transcript_(transcript) {
    try {
        actions_ = ParseScript(script);
    } catch (const ScriptError& e) {
        // A parse error is kept rather than thrown, so that construction succeeds and the first
        // request reports it.
        Record(e);
    }
}

ScriptBackend::~ScriptBackend() {
    transcript_.flush();
}

void ScriptBackend::KeepTranscriptStream(std::unique_ptr<std::ostream> stream) {
    // Only ownership moves here: transcript_ stays bound to the stream given to the constructor,
    // so this should be that same stream.
    ownedTranscript_ = std::move(stream);
}

void ScriptBackend::Record(const ScriptError& error) {
    // The first error wins; later ones are often mere consequences of it.
    if (failure_)
        return;
    failure_ = error;
    failure_->SetFile(name_);
    error_ = error.what();
}

void ScriptBackend::Fail(const ScriptError& error) {
    Record(error);
    transcript_.flush();
    // Throws the recorded error, which is the earlier one if a different error is passed after a
    // failure.
    throw *failure_;
}

void ScriptBackend::CheckNotFailed() {
    if (failure_)
        Fail(*failure_);
}

void ScriptBackend::Write(const std::string& line) {
    transcript_ << line << '\n' << std::flush;
}

void ScriptBackend::PresentBars(forms::TForm& form, flat::BarPresenter* presenter) {
    // Looks for bars among the form's components; a null presenter detaches them again.
    for (forms::TComponent* component : form.Components())
        if (auto* bar = dynamic_cast<flat::TFlatProgressBar*>(component))
            bar->SetPresenter(presenter);
}

void ScriptBackend::BeginModal(forms::TForm& form) {
    ++modalDepth_; // EndModal follows, also when this throws
    CheckNotFailed();
    Write("show " + Quote(form.Caption()));
    PresentBars(form, &barHook_);
}

void ScriptBackend::EndModal(forms::TForm& form) {
    // The bars are detached and the state is reset before anything below can throw.
    PresentBars(form, nullptr);
    closedAtEnd_ = nullptr;
    --modalDepth_;
    // After a failure the form did not close by the script's doing, so no "closed" line is
    // written.
    if (failure_)
        return;
    Write("closed " + std::to_string(form.ModalResult()));
    // Nothing takes the actions left once the outermost dialog has closed.
    if (modalDepth_ == 0 && !AtEnd())
        Fail(ScriptError(actions_[next_].line, form.Name() + " closed before this action"));
}

void ScriptBackend::WaitUserAction(forms::TForm& form) {
    // Must come before the AtEnd test: a script that did not parse has no actions and would
    // otherwise pass for one that has ended.
    CheckNotFailed();
    if (!AtEnd()) {
        // next_ moves on before the action plays, because a handler may open a dialog that takes
        // the following action from the list while this one is still running.
        Play(actions_[next_++], form);
        return;
    }
    // The same form waiting again after its close means that it stayed open; without this check
    // the run would close it over and over.
    if (closedAtEnd_ == &form)
        Fail(ScriptError(0, form.Name() + " refused the close box and is still up"));
    closedAtEnd_ = &form;
    form.RunUserAction([&] { form.Close(); });
}

forms::TComponent& ScriptBackend::Lookup(const Action& action, forms::TForm& form) {
    const std::string& name = action.args[0];
    // The form's own name is tried before its components, which lets dump name the form itself.
    if (forms::SameText(name, form.Name()))
        return form;
    forms::TComponent* component = form.FindComponent(name);
    if (!component)
        Fail(ScriptError(action.line, "no control " + name + " on " + form.Name()));
    return *component;
}

template <class T>
T& ScriptBackend::Target(const Action& action, forms::TForm& form, const char* needs) {
    forms::TComponent& component = Lookup(action, form);
    // A dynamic cast also accepts classes derived from T. Unsupported does not return, so target
    // is not null below.
    T* target = dynamic_cast<T*>(&component);
    if (!target)
        Unsupported(action, component, needs);
    return Usable(action, *target);
}

template <class T> T& ScriptBackend::Usable(const Action& action, T& control) {
    // A user could not act on a hidden or disabled control, so the script may not either; hidden
    // is reported first when both hold.
    if (!control.Visible())
        Fail(ScriptError(action.line, control.Name() + " is hidden"));
    if (!control.Enabled())
        Fail(ScriptError(action.line, control.Name() + " is disabled"));
    return control;
}

void ScriptBackend::Unsupported(const Action& action, const forms::TComponent& component,
                                const char* needs) {
    Fail(ScriptError(action.line, component.Name() + " is a " + std::string(component.ClassName()) +
                                      ": " + action.word + " needs " + needs));
}

void ScriptBackend::Play(const Action& action, forms::TForm& form) {
    // The arguments are indexed without a count check, so the parser must have given each verb as
    // many as it uses here.
    switch (action.verb) {
    case Verb::Click:
        return PlayClick(action, form);
    case Verb::Type:
        return PlayType(action, form);
    case Verb::Cell: {
        auto& grid = Target<forms::TStringGrid>(action, form, "a string grid");
        int col = 0;
        int row = 0;
        if (!ParseIndex(action.args[1], col) || !ParseIndex(action.args[2], row))
            Fail(ScriptError(action.line, "cell needs a column and a row number"));
        if (!grid.CanEditCell(col, row))
            Fail(ScriptError(action.line, "cell " + action.args[1] + " " + action.args[2] + " of " +
                                              grid.Name() + " does not take typing"));
        // All checks come before RunUserAction, so a faulty action leaves the control unchanged.
        // The lambda refers to locals and must run before this call returns.
        form.RunUserAction([&] { grid.EditCell(col, row, action.args[3]); });
        break;
    }
    case Verb::Select: {
        auto& combo = Target<forms::TComboBox>(action, form, "a combo box");
        int index = 0;
        if (!ParseIndex(action.args[1], index))
            Fail(ScriptError(action.line, "select needs an item number"));
        // ParseIndex gives no negative numbers, so the cast is exact. With three items, 0 to 2
        // pass and 3 fails.
        if (static_cast<size_t>(index) >= combo.Items().size())
            Fail(ScriptError(action.line, combo.Name() + " has no item " + action.args[1]));
        form.RunUserAction([&] { combo.SelectItem(index); });
        break;
    }
    case Verb::Arrow:
        return PlayArrow(action, form);
    case Verb::Close:
        form.RunUserAction([&] { form.Close(); });
        break;
    case Verb::Dump: {
        forms::TComponent& component = Lookup(action, form);
        // Only reads state, so it does not go through RunUserAction, and hidden or disabled
        // components can be dumped too.
        Write("dump " + component.Name() + " " + DumpState(action, component));
        break;
    }
    case Verb::Choose:
    case Verb::Answer:
    case Verb::Cancel:
        // These verbs are taken by NextAnswer while a box is asking; one that gets here came when
        // the form itself was waiting.
        Fail(ScriptError(action.line, action.word + ": no file dialog or input box is asking"));
    }
}

void ScriptBackend::PlayClick(const Action& action, forms::TForm& form) {
    forms::TComponent& component = Lookup(action, form);
    // Buttons are matched by their common base, so plain and flat ones are clicked alike.
    if (auto* button = dynamic_cast<forms::TModalButton*>(&component)) {
        Usable(action, *button);
        form.RunUserAction([&] { button->Click(); });
    } else if (auto* box = dynamic_cast<forms::TCheckBox*>(&component)) {
        Usable(action, *box);
        form.RunUserAction([&] { box->Toggle(); });
    } else {
        Unsupported(action, component, "a button or a check box");
    }
}

void ScriptBackend::PlayType(const Action& action, forms::TForm& form) {
    forms::TComponent& component = Lookup(action, form);
    const std::string& text = action.args[1];
    if (auto* edit = dynamic_cast<forms::TEdit*>(&component)) {
        Usable(action, *edit);
        // Typing replaces the whole text of the edit rather than adding to it.
        form.RunUserAction([&] { edit->SetText(text); });
    } else if (auto* combo = dynamic_cast<forms::TComboBox*>(&component)) {
        Usable(action, *combo);
        form.RunUserAction([&] { combo->TypeText(text); });
    } else {
        Unsupported(action, component, "an edit or a combo box");
    }
}

void ScriptBackend::PlayArrow(const Action& action, forms::TForm& form) {
    auto& upDown = Target<forms::TUpDown>(action, form, "an up-down control");
    // The words follow the orientation: on a vertical control "up" means btNext and "down" btPrev,
    // while "left" is an error there.
    const bool horizontal = upDown.Orientation() == forms::TUDOrientation::udHorizontal;
    const char* next = horizontal ? "right" : "up";
    const char* prev = horizontal ? "left" : "down";
    const std::string& word = action.args[1];
    if (word != next && word != prev)
        Fail(ScriptError(action.line, std::string("arrow needs ") + prev + " or " + next + " on " +
                                          upDown.Name()));
    const auto arrow = word == next ? forms::TUDBtnType::btNext : forms::TUDBtnType::btPrev;
    form.RunUserAction([&] { upDown.ClickArrow(arrow); });
}

std::string ScriptBackend::DumpState(const Action& action, forms::TComponent& component) {
    // Forms come first, as the table has no entry for them; their text is the caption and the
    // modal result.
    if (auto* f = dynamic_cast<forms::TForm*>(&component))
        return Quote(f->Caption()) + " " + std::to_string(f->ModalResult());
    const auto& texts = DumpTexts();
    if (auto it = texts.find(component.ClassName()); it != texts.end())
        return it->second(component);
    Fail(ScriptError(action.line, "dump does not know a " + std::string(component.ClassName())));
}

const Action& ScriptBackend::NextAnswer(const std::string& box, Verb yes, Verb no) {
    std::string expected = std::string(VerbWord(yes)) + " or " + VerbWord(no);
    if (AtEnd())
        Fail(ScriptError(0, box + " asks for " + expected));
    // The action is looked at first and counted as played only when it fits, so on a mismatch
    // next_ still points at the action that the error names.
    const Action& action = actions_[next_];
    if (action.verb != yes && action.verb != no)
        Fail(ScriptError(action.line, box + " asks for " + expected + ", not " + action.word));
    ++next_;
    return action;
}

void ScriptBackend::ShowMessageBox(const std::string&, const std::string& text) {
    // Takes no action from the script: a message is written and counts as dismissed at once. The
    // caption is left out of the transcript.
    CheckNotFailed();
    Write("message " + Quote(text));
}

void ScriptBackend::ShowError(const std::string&, const std::string& text) {
    CheckNotFailed();
    Write("error " + Quote(text));
}

std::optional<std::string> ScriptBackend::RunOpenDialog(forms::TOpenDialog&) {
    return AnswerFileDialog("the open-file dialog");
}

std::optional<std::string> ScriptBackend::RunSavePictureDialog(forms::TSavePictureDialog&) {
    return AnswerFileDialog("the save-picture dialog");
}

std::optional<std::string> ScriptBackend::AnswerFileDialog(const std::string& box) {
    CheckNotFailed();
    const Action& action = NextAnswer(box, Verb::Choose, Verb::Cancel);
    if (action.verb == Verb::Cancel) {
        Write("cancel");
        return std::nullopt;
    }
    // An empty path is an error instead of a silent cancel, which has its own verb.
    if (action.args[0].empty())
        Fail(ScriptError(action.line, "choose needs a path"));
    Write("choose " + Quote(action.args[0]));
    return action.args[0];
}

std::optional<std::string> ScriptBackend::RunInputBox(const std::string& caption,
                                                      const std::string& prompt,
                                                      const std::string&) {
    CheckNotFailed();
    const Action& action = NextAnswer("the input box", Verb::Answer, Verb::Cancel);
    // Caption and prompt are written with the reply on one line, ending in "-> cancel" or the
    // quoted answer. The proposed value is not used, and an empty answer is passed on as it is.
    std::string line = "input " + Quote(caption) + " " + Quote(prompt) + " -> ";
    if (action.verb == Verb::Cancel) {
        Write(line + "cancel");
        return std::nullopt;
    }
    Write(line + Quote(action.args[0]));
    return action.args[0];
}

} // namespace script
