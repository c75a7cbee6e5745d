#pragma once
// What every export does: create the tool's dialog with the application's main form (never
// set, so no owner), run it modally, destroy it, return. Nothing escapes to the host, and
// nothing ends it: whatever the run raises is written to stderr here and the export returns,
// leaving how it ended for the host to ask (LastCallStatus).

#include "backends/script/ScriptError.h"
#include "chart/ChartClasses.h"
#include "forms/Application.h"
#include "forms/Form.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace module {

// Installs, once, the choice of back end for the first dialog that needs one.
void ChooseBackend();

enum class CallStatus : int {
    Ran = 0,          // the dialog ran until it closed
    Failed = 1,       // the dialog could not run, or ended on an error of the build or platform
    ScriptFailed = 2, // the user-interface script did not fit the dialog
};
void SetLastCallStatus(CallStatus status) noexcept;

// Runs an export's body under the frame's guard: the back end chosen and the chart classes
// registered first; whatever escapes is written to stderr and becomes the call's status.
template <class Body> void RunExport(Body&& body) noexcept {
    CallStatus status = CallStatus::Ran;
    try {
        ChooseBackend();
        chart::RegisterChartClasses();
        body();
    } catch (const script::ScriptError& error) {
        script::WriteScriptError(stderr, error);
        status = CallStatus::ScriptFailed;
    } catch (const std::exception& error) {
        // A broken build (a bad form description), or no display to show the dialog on.
        std::fprintf(stderr, "seistools: %s\n", error.what());
        status = CallStatus::Failed;
    } catch (...) {
        std::fputs("seistools: the dialog ended on an error of unknown kind\n", stderr);
        status = CallStatus::Failed;
    }
    SetLastCallStatus(status);
}

template <class Dialog, class... Args> void RunToolDialog(Args&&... args) noexcept {
    RunExport([&] {
        auto dialog =
            forms::CreateForm<Dialog>(forms::Application().MainForm(), std::forward<Args>(args)...);
        dialog->ShowModal();
    });
}

} // namespace module
