// The script reader: the input is a script. It either parses or fails with a script error that
// names a line of it; what parses holds no NUL, reads back the same when written out again with
// Quote, and plays through the scripted back end on a small dialog of every control kind that
// the tools use, ending in a closed dialog or a script error and nothing else.

#include "FuzzCheck.h"
#include "backends/script/ScriptBackend.h"
#include "backends/script/ScriptError.h"
#include "backends/script/ScriptParser.h"
#include "forms/Forms.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view ProbeDfm = R"(object Probe: TProbe
  Caption = 'Probe'
  object Edt: TEdit
  end
  object OK: TButton
    ModalResult = 1
  end
  object Browse: TButton
    OnClick = BrowseClick
  end
  object Ask: TButton
    OnClick = AskClick
  end
  object Grid: TStringGrid
    ColCount = 4
    FixedCols = 2
    RowCount = 3
    Options = [goEditing]
  end
  object Dlg: TOpenDialog
  end
end
)";

class TProbe : public forms::TForm {
public:
    TProbe() : TForm(nullptr) {
        forms::TButton* unused = nullptr;
        BindField("Edt", Edt);
        BindField("OK", unused);
        BindField("Browse", unused);
        BindField("Ask", unused);
        BindField("Grid", Grid);
        BindField("Dlg", Dlg);
        BindHandler("BrowseClick", [this](forms::TObject*) {
            if (Dlg->Execute())
                Edt->SetText(Dlg->FileName());
        });
        BindHandler("AskClick",
                    [this](forms::TObject*) { Edt->SetText(forms::InputBox("c", "p", "d")); });
        LoadDescription({"probe.dfm", ProbeDfm});
    }
    forms::TEdit* Edt = nullptr;
    forms::TStringGrid* Grid = nullptr;
    forms::TOpenDialog* Dlg = nullptr;
};

int LineCount(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

void CheckLine(const script::ScriptError& error, int lines) {
    FUZZ_CHECK(error.Line() >= 0 && error.Line() <= lines,
               "script error names no line of the script: " + std::string(error.what()));
}

// The script as the actions read: each argument quoted.
std::string Written(const std::vector<script::Action>& actions) {
    std::string text;
    for (const script::Action& action : actions) {
        text += action.word;
        for (const std::string& arg : action.args)
            text.append(" ").append(script::Quote(arg));
        text += '\n';
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<script::Action> actions;
    try {
        actions = script::ParseScript(text);
    } catch (const script::ScriptError& error) {
        CheckLine(error, LineCount(text));
        FUZZ_CHECK(error.Line() > 0, "a parse error without its line");
        return 0;
    }
    int last = 0;
    for (const script::Action& action : actions) {
        FUZZ_CHECK(action.line > last && action.line <= LineCount(text), "line numbers");
        last = action.line;
        for (const std::string& arg : action.args)
            FUZZ_CHECK(arg.find('\0') == std::string::npos, "a NUL in an argument");
    }
    const std::vector<script::Action> again = script::ParseScript(Written(actions));
    FUZZ_CHECK(again.size() == actions.size(), "written out, the script has other actions");
    for (size_t i = 0; i < actions.size(); ++i)
        FUZZ_CHECK(again[i].verb == actions[i].verb && again[i].args == actions[i].args,
                   "written out, action " + std::to_string(i) + " reads back otherwise");

    std::ostringstream transcript;
    forms::InstallBackend(std::make_unique<script::ScriptBackend>(text, "fuzz", transcript));
    try {
        TProbe form;
        form.ShowModal();
        FUZZ_CHECK(transcript.str().find("\nclosed ") != std::string::npos,
                   "the run ended without closing the dialog");
    } catch (const script::ScriptError& error) {
        CheckLine(error, LineCount(text));
    }
    forms::InstallBackend(nullptr);
    return 0;
}
