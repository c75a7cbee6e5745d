#include "backends/script/ScriptBackend.h"

#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/OpenDialog.h"
#include "forms/StringGrid.h"

#include <cstdlib>
#include <iostream>

namespace script {

namespace {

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

// A cell index as a script writes it: decimal digits, small enough for a grid.
bool ParseIndex(const std::string& text, int& value) {
    if (text.empty() || text.size() > 9)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::string GridState(const forms::TStringGrid& grid) {
    std::string state;
    for (int row = 0; row < grid.RowCount(); ++row) {
        if (row > 0)
            state += '\n';
        for (int col = 0; col < grid.ColCount(); ++col) {
            if (col > 0)
                state += '\t';
            state += grid.Cells(col, row);
        }
    }
    return state;
}

} // namespace

ScriptBackend::ScriptBackend(std::string_view script, std::string name, std::ostream& transcript,
                             OnError onError)
    : name_(std::move(name)), transcript_(transcript), onError_(onError) {
    try {
        actions_ = ParseScript(script);
    } catch (const ScriptError& e) {
        failure_ = e;
        error_ = e.what();
        if (onError_ == OnError::Exit)
            Fail(e);
    }
}

ScriptBackend::~ScriptBackend() {
    transcript_.flush();
}

void ScriptBackend::KeepTranscriptStream(std::unique_ptr<std::ostream> stream) {
    ownedTranscript_ = std::move(stream);
}

void ScriptBackend::Fail(const ScriptError& error) {
    if (!failure_) {
        failure_ = error;
        error_ = error.what();
    }
    if (onError_ == OnError::Exit) {
        transcript_.flush();
        std::cerr << "script error: " << name_ << ": " << error_ << std::endl;
        std::exit(2);
    }
    throw *failure_;
}

void ScriptBackend::CheckNotFailed() {
    if (failure_)
        Fail(*failure_);
}

void ScriptBackend::Write(const std::string& line) {
    transcript_ << line << '\n' << std::flush;
}

void ScriptBackend::BeginModal(forms::TForm& form) {
    ++modalDepth_; // EndModal follows, also when this throws
    CheckNotFailed();
    Write("show " + Quote(form.Caption()));
}

void ScriptBackend::EndModal(forms::TForm& form) {
    closedAtEnd_ = nullptr;
    --modalDepth_;
    if (failure_)
        return;
    Write("closed " + std::to_string(form.ModalResult()));
    // Nothing takes the actions left once the outermost dialog has closed.
    if (modalDepth_ == 0 && !AtEnd())
        Fail(ScriptError(actions_[next_].line, form.Name() + " closed before this action"));
}

void ScriptBackend::WaitUserAction(forms::TForm& form) {
    CheckNotFailed();
    if (!AtEnd()) {
        Play(actions_[next_++], form);
        return;
    }
    if (closedAtEnd_ == &form)
        Fail(ScriptError(0, form.Name() + " refused the close box and is still up"));
    closedAtEnd_ = &form;
    form.RunUserAction([&] { form.Close(); });
}

forms::TComponent& ScriptBackend::Lookup(const Action& action, forms::TForm& form) {
    const std::string& name = action.args[0];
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
    T* target = dynamic_cast<T*>(&component);
    const std::string& name = component.Name();
    if (!target)
        Unsupported(action, component, needs);
    if (!target->Visible())
        Fail(ScriptError(action.line, name + " is hidden"));
    if (!target->Enabled())
        Fail(ScriptError(action.line, name + " is disabled"));
    return *target;
}

void ScriptBackend::Unsupported(const Action& action, const forms::TComponent& component,
                                const char* needs) {
    Fail(ScriptError(action.line, component.Name() + " is a " + std::string(component.ClassName()) +
                                      ": " + action.word + " needs " + needs));
}

void ScriptBackend::Play(const Action& action, forms::TForm& form) {
    switch (action.verb) {
    case Verb::Click: {
        auto& button = Target<forms::TButton>(action, form, "a button");
        form.RunUserAction([&] { button.Click(); });
        break;
    }
    case Verb::Type: {
        auto& edit = Target<forms::TEdit>(action, form, "an edit");
        form.RunUserAction([&] { edit.SetText(action.args[1]); });
        break;
    }
    case Verb::Cell: {
        auto& grid = Target<forms::TStringGrid>(action, form, "a string grid");
        int col = 0;
        int row = 0;
        if (!ParseIndex(action.args[1], col) || !ParseIndex(action.args[2], row))
            Fail(ScriptError(action.line, "cell needs a column and a row number"));
        if (!grid.CanEditCell(col, row))
            Fail(ScriptError(action.line, "cell " + action.args[1] + " " + action.args[2] + " of " +
                                              grid.Name() + " does not take typing"));
        form.RunUserAction([&] { grid.EditCell(col, row, action.args[3]); });
        break;
    }
    case Verb::Select:
        Unsupported(action, Lookup(action, form), "a combo box");
    case Verb::Arrow:
        Unsupported(action, Lookup(action, form), "an up-down control");
    case Verb::Close:
        form.RunUserAction([&] { form.Close(); });
        break;
    case Verb::Dump: {
        forms::TComponent& component = Lookup(action, form);
        Write("dump " + component.Name() + " " + DumpState(action, component));
        break;
    }
    case Verb::Choose:
    case Verb::Answer:
    case Verb::Cancel:
        Fail(ScriptError(action.line, action.word + ": no file dialog or input box is asking"));
    }
}

std::string ScriptBackend::DumpState(const Action& action, forms::TComponent& component) {
    if (auto* f = dynamic_cast<forms::TForm*>(&component))
        return Quote(f->Caption()) + " " + std::to_string(f->ModalResult());
    if (auto* e = dynamic_cast<forms::TEdit*>(&component))
        return Quote(e->Text());
    if (auto* l = dynamic_cast<forms::TLabel*>(&component))
        return Quote(l->Caption());
    if (auto* b = dynamic_cast<forms::TButton*>(&component))
        return Quote(b->Caption());
    if (auto* g = dynamic_cast<forms::TStringGrid*>(&component))
        return Quote(GridState(*g));
    if (auto* d = dynamic_cast<forms::TOpenDialog*>(&component))
        return Quote(d->FileName());
    Fail(ScriptError(action.line, "dump does not know a " + std::string(component.ClassName())));
}

const Action& ScriptBackend::NextAnswer(const std::string& box, Verb yes, Verb no) {
    std::string expected = std::string(VerbWord(yes)) + " or " + VerbWord(no);
    if (AtEnd())
        Fail(ScriptError(0, box + " asks for " + expected));
    const Action& action = actions_[next_];
    if (action.verb != yes && action.verb != no)
        Fail(ScriptError(action.line, box + " asks for " + expected + ", not " + action.word));
    ++next_;
    return action;
}

void ScriptBackend::ShowMessageBox(const std::string&, const std::string& text) {
    CheckNotFailed();
    Write("message " + Quote(text));
}

void ScriptBackend::ShowError(const std::string&, const std::string& text) {
    CheckNotFailed();
    Write("error " + Quote(text));
}

std::optional<std::string> ScriptBackend::RunOpenDialog(forms::TOpenDialog&) {
    CheckNotFailed();
    const Action& action = NextAnswer("the open-file dialog", Verb::Choose, Verb::Cancel);
    if (action.verb == Verb::Cancel) {
        Write("cancel");
        return std::nullopt;
    }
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
    std::string line = "input " + Quote(caption) + " " + Quote(prompt) + " -> ";
    if (action.verb == Verb::Cancel) {
        Write(line + "cancel");
        return std::nullopt;
    }
    Write(line + Quote(action.args[0]));
    return action.args[0];
}

} // namespace script
