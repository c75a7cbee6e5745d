/*
 * Installs a ScriptBackend in the constructor and takes it out in the destructor, while the
 * transcript collects in a member stream that tests can read at any moment.
 */
#pragma once
// The scripted back end installed for one test, its transcript kept in memory.

#include "backends/script/ScriptBackend.h"
#include "forms/Backend.h"

#include <memory>
#include <sstream>
#include <string>

namespace formstest {

class ScriptedUi {
public:
    explicit ScriptedUi(const std::string& script) {
        auto backend = std::make_unique<script::ScriptBackend>(script, "test", transcript_);
        // Taken before the move, which leaves the unique_ptr empty.
        backend_ = backend.get();
        forms::InstallBackend(std::move(backend));
    }
    // Runs before the members die, so the stream outlives its installation.
    ~ScriptedUi() { forms::InstallBackend(nullptr); }
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    std::string Transcript() const { return transcript_.str(); }
    const std::string& Error() const { return backend_->Error(); }
    bool AtEnd() const { return backend_->AtEnd(); }

private:
    std::ostringstream transcript_;
    // Not owned; it is valid while this back end stays installed.
    script::ScriptBackend* backend_;
};

} // namespace formstest
