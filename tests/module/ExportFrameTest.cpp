// The frame every export runs in: whatever the dialog's run raises, the export writes it to
// stderr and returns, and LastCallStatus tells the host how the call ended.

#include "ScriptedUi.h"

#include "backends/script/ScriptError.h"
#include "forms/Forms.h"
#include "module/ExportFrame.h"
#include "module/Exports.h"
#include "rtl/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// The handler name OKClick and the control name OK must match the strings the class below binds.
// The test scripts click the control by the same name.
constexpr std::string_view kThrowerDfm = R"(object Thrower: TThrower
  Caption = 'Thrower'
  object OK: TButton
    ModalResult = 1
    OnClick = OKClick
  end
end
)";

// A dialog whose OK runs what the test gives it.
class TThrower : public forms::TForm {
public:
    // The handler keeps its own copy of the callable, so it stays valid after the constructor
    // returns. Both names are bound before the description that mentions them is loaded.
    TThrower(forms::TComponent* owner, std::function<void()> onOK) : TForm(owner) {
        forms::TComponent* unused;
        BindField("OK", unused);
        BindHandler("OKClick", [onOK](forms::TObject*) { onOK(); });
        LoadDescription({"thrower.dfm", kThrowerDfm});
    }
};

struct Call {
    int status;
    std::string stderrText;
};

// Runs the dialog once under the script and collects its status and stderr text. The scripted
// interface is created first and outlives the run. The capture ends only if RunToolDialog returns,
// so an escaping exception would leave it open.
Call RunThrower(const std::string& script, std::function<void()> onOK) {
    formstest::ScriptedUi ui(script);
    testing::internal::CaptureStderr();
    module::RunToolDialog<TThrower>(std::move(onOK));
    return {LastCallStatus(), testing::internal::GetCapturedStderr()};
}

} // namespace

TEST(ExportFrame, ReportsWhateverTheRunRaisesAndReturns) {
    struct Case {
        const char* what;
        const char* script;
        std::function<void()> onOK;
        int status;
        std::string stderrText;
    } cases[] = {
        {"a run that fits", "click OK\n", [] {}, 0, ""},
        {"a platform error, shown by the modal loop", "click OK\n",
         [] { throw rtl::EConvertError("'x' is not a valid integer value"); }, 0, ""},
        {"a script that does not fit", "click Nope\n", [] {}, 2,
         "script error: test: line 1: no control Nope on Thrower\n"},
        {"a script error inside a handler", "click OK\n",
         [] { throw script::ScriptError(0, "the open-file dialog asks for choose or cancel"); }, 2,
         "script error: end of script: the open-file dialog asks for choose or cancel\n"},
        {"a standard exception", "click OK\n", [] { throw std::logic_error("broken"); }, 1,
         "seistools: broken\n"},
        {"something that is no exception class", "click OK\n", [] { throw 42; }, 1,
         "seistools: the dialog ended on an error of unknown kind\n"},
    };
    for (const Case& c : cases) {
        Call call = RunThrower(c.script, c.onOK);
        EXPECT_EQ(call.status, c.status) << c.what;
        EXPECT_EQ(call.stderrText, c.stderrText) << c.what;
    }
}

TEST(ExportFrame, EachCallReportsItsOwnEnd) {
    // The failing call comes first, so a status left over from it would show in the second.
    EXPECT_EQ(RunThrower("click OK\n", [] { throw 1; }).status, 1);
    EXPECT_EQ(RunThrower("click OK\n", [] {}).status, 0);
}
