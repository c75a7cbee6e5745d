#pragma once
// A form description that cannot be read or bound. A programming fault, not a user error, so it
// is no rtl::Exception: the modal loop never shows and swallows it.

#include <stdexcept>
#include <string>

namespace forms {

class EFormDescriptionError : public std::runtime_error {
public:
    // what() is "FILE:LINE: DETAIL".
    EFormDescriptionError(std::string file, int line, const std::string& detail)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + detail),
          file_(std::move(file)), line_(line), detail_(detail) {}
    const std::string& File() const noexcept { return file_; }
    int Line() const noexcept { return line_; }
    const std::string& Detail() const noexcept { return detail_; }

private:
    std::string file_;
    int line_;
    std::string detail_;
};

} // namespace forms
