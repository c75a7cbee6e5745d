/*
 * Installs a factory that takes the scripted back end if the environment yields one, else Qt; the
 * environment is consulted when the factory runs, not here.
 */
#include "module/ExportFrame.h"

#include "backends/qt/QtBackend.h"
#include "backends/script/ScriptBackend.h"
#include "forms/Backend.h"

namespace module {

void ChooseBackend() {
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    forms::SetBackendFactory([]() -> std::unique_ptr<forms::Backend> {
        if (auto scripted = script::BackendFromEnvironment())
            return scripted;
        return std::make_unique<qtbackend::QtBackend>();
    });
}

} // namespace module
