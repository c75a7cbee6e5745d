#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Replaces the extension (the part from the last "." that stands after the last "/" and after
// the last ":") by ext, or appends ext when there is none.
std::string ChangeFileExt(std::string_view path, std::string_view ext);

// A name that the system takes as it stands: not empty, and without a NUL, which would end it
// early and name another file.
bool IsUsablePath(std::string_view path);

// True when a file of that name exists and is not a folder.
bool FileExists(const std::string& path);

} // namespace rtl
