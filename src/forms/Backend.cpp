/*
 * Holds the one back end of the program and the factory that can make it, both in a function-local
 * static. CurrentBackend fills an empty slot from the factory, and BackendForBox builds on it by
 * having the forms presented first.
 */
#include "forms/Backend.h"

#include <stdexcept>

namespace forms {

namespace {

struct Installed {
    std::unique_ptr<Backend> backend;
    std::function<std::unique_ptr<Backend>()> factory;
};

Installed& State() {
    static Installed state;
    return state;
}

} // namespace

std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend) {
    std::swap(State().backend, backend);
    return backend;
}

void SetBackendFactory(std::function<std::unique_ptr<Backend>()> factory) {
    State().factory = std::move(factory);
}

Backend& CurrentBackend() {
    Installed& state = State();
    // The factory stays set after use, so a call after InstallBackend(nullptr) makes a new back
    // end.
    if (!state.backend && state.factory)
        state.backend = state.factory();
    if (!state.backend)
        throw std::logic_error("no user-interface back end installed");
    return *state.backend;
}

Backend& BackendForBox() {
    Backend& backend = CurrentBackend();
    backend.PresentForms();
    return backend;
}

} // namespace forms
