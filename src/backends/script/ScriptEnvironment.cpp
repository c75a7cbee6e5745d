#include "backends/script/ScriptBackend.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

namespace script {

std::unique_ptr<forms::Backend> BackendFromEnvironment() {
    const char* scriptPath = std::getenv("SEISTOOLS_UI_SCRIPT");
    if (!scriptPath || !*scriptPath)
        return nullptr;
    std::ifstream scriptFile(scriptPath, std::ios::binary);
    std::string script(std::istreambuf_iterator<char>(scriptFile), {});
    if (!scriptFile.is_open() || scriptFile.bad())
        throw ScriptError::Unusable(scriptPath, "cannot read the script");

    const char* transcriptPath = std::getenv("SEISTOOLS_UI_TRANSCRIPT");
    std::unique_ptr<std::ofstream> transcriptFile;
    if (transcriptPath && *transcriptPath) {
        transcriptFile = std::make_unique<std::ofstream>(transcriptPath, std::ios::binary);
        if (!*transcriptFile)
            throw ScriptError::Unusable(transcriptPath, "cannot write the transcript");
    }
    std::ostream& transcript = transcriptFile ? *transcriptFile : std::cout;
    auto backend = std::make_unique<ScriptBackend>(script, scriptPath, transcript);
    if (transcriptFile)
        backend->KeepTranscriptStream(std::move(transcriptFile));
    return backend;
}

} // namespace script
