#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

namespace script {

// A script that does not fit the dialogs it drives, or a script or transcript file that cannot
// be used. No rtl::Exception on purpose: the modal loop lets it pass, out of the export, whose
// frame reports it and returns to the host.
class ScriptError : public std::runtime_error {
public:
    // line 0: the script ran out. what() is "line N: DETAIL" or "end of script: DETAIL".
    ScriptError(int line, const std::string& detail)
        : std::runtime_error(
              (line > 0 ? "line " + std::to_string(line) : std::string("end of script")) + ": " +
              detail),
          line_(line) {}

    // A file that cannot be used as a whole: what() is DETAIL, File() the file.
    static ScriptError Unusable(std::string file, const std::string& detail) {
        ScriptError error(detail);
        error.file_ = std::move(file);
        return error;
    }

    // The script line; 0 when the script ran out, -1 for a file that cannot be used.
    int Line() const noexcept { return line_; }
    // The script (or transcript) the error belongs to, as the report names it; may be empty.
    const std::string& File() const noexcept { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }

private:
    explicit ScriptError(const std::string& detail) : std::runtime_error(detail), line_(-1) {}

    int line_;
    std::string file_;
};

// Writes "script error: FILE: WHAT" and a line end, allocating nothing, so that a frame that
// may not throw can report the error.
inline void WriteScriptError(std::FILE* to, const ScriptError& error) noexcept {
    std::fputs("script error: ", to);
    if (!error.File().empty()) {
        std::fputs(error.File().c_str(), to);
        std::fputs(": ", to);
    }
    std::fputs(error.what(), to);
    std::fputs("\n", to);
    std::fflush(to);
}

} // namespace script
