#include "backends/script/ScriptBackend.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace script {

namespace {

// Far more than any dialog's script; a file beyond it is no script.
constexpr size_t MaxScriptSize = 1 << 20;

// A script is a regular file read in full. Opening never blocks (a FIFO with no writer) and the
// read stops one byte past the limit, so that a file that grows, or one that is no file at all,
// is never read without bound.
std::string ReadScript(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw ScriptError::Unusable(path,
                                    std::string("cannot read the script: ") + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw ScriptError::Unusable(path, "the script is not a regular file");
    }
    std::string script(MaxScriptSize + 1, '\0');
    size_t size = 0;
    while (size < script.size()) {
        const ssize_t n = ::read(fd, script.data() + size, script.size() - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw ScriptError::Unusable(path, std::string("cannot read the script: ") +
                                                  std::strerror(error));
        }
        if (n == 0)
            break;
        size += static_cast<size_t>(n);
    }
    ::close(fd);
    if (size > MaxScriptSize)
        throw ScriptError::Unusable(path, "the script is larger than 1 MiB");
    script.resize(size);
    return script;
}

} // namespace

std::unique_ptr<forms::Backend> BackendFromEnvironment() {
    const char* scriptPath = std::getenv("SEISTOOLS_UI_SCRIPT");
    if (!scriptPath || !*scriptPath)
        return nullptr;
    const std::string script = ReadScript(scriptPath);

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
