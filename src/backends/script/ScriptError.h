#pragma once

#include <stdexcept>
#include <string>

namespace script {

// A script that does not fit the dialogs it drives. No rtl::Exception on purpose.
class ScriptError : public std::runtime_error {
public:
    // line 0: the script ran out. what() is "line N: DETAIL" or "end of script: DETAIL".
    ScriptError(int line, const std::string& detail)
        : std::runtime_error(
              (line > 0 ? "line " + std::to_string(line) : std::string("end of script")) + ": " +
              detail),
          line_(line) {}
    int Line() const noexcept { return line_; }

private:
    int line_;
};

} // namespace script
