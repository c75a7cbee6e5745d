/*
 * Path helpers that work on the name's text, plus one stat call for existence.
 */
#include "rtl/Paths.h"

#include <sys/stat.h>

namespace rtl {

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    size_t dot = path.find_last_of("./:");
    // Whichever separator comes last decides: in "run.d/line" it is "/", so ".out" is appended,
    // giving "run.d/line.out".
    size_t stem = (dot != std::string_view::npos && path[dot] == '.') ? dot : path.size();
    return std::string(path.substr(0, stem)) + std::string(ext);
}

bool IsUsablePath(std::string_view path) {
    return !path.empty() && path.find('\0') == std::string_view::npos;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return IsUsablePath(path) && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

} // namespace rtl
