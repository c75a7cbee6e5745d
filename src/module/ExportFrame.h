#pragma once
// What every export does: create the tool's dialog with the application's main form (never
// set, so no owner), run it modally, destroy it, return. Nothing escapes to the host.

#include "chart/ChartClasses.h"
#include "forms/Application.h"
#include "forms/Form.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace module {

// Installs, once, the choice of back end for the first dialog that needs one.
void ChooseBackend();

template <class Dialog, class... Args> void RunToolDialog(Args&&... args) noexcept {
    try {
        ChooseBackend();
        chart::RegisterChartClasses();
        auto dialog =
            forms::CreateForm<Dialog>(forms::Application().MainForm(), std::forward<Args>(args)...);
        dialog->ShowModal();
    } catch (const std::exception& error) {
        // Only a broken build (a bad form description) or a broken script gets here.
        std::fprintf(stderr, "seistools: %s\n", error.what());
    }
}

} // namespace module
