#include "module/ExportFrame.h"

#include "backends/script/ScriptBackend.h"
#include "forms/Backend.h"

#include <stdexcept>

namespace module {

void ChooseBackend() {
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    forms::SetBackendFactory([]() -> std::unique_ptr<forms::Backend> {
        if (auto scripted = script::BackendFromEnvironment())
            return scripted;
        throw std::runtime_error("no window system back end in this build; set "
                                 "SEISTOOLS_UI_SCRIPT to a script file");
    });
}

} // namespace module
