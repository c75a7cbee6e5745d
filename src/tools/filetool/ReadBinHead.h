#pragma once
// The source loaders' common read: the binary header of a source chosen in a file dialog.

#include "segy/Headers.h"

#include <string>

namespace tools {

// Opens the source without sharing, reads its 400-byte binary header into binHead and converts
// it to machine byte order; false, with binHead untouched, when the source does not open.
// The bytes that a short file lacks are zero.
bool ReadBinHead(const std::string& sourceFile, segy::SegyBinHead& binHead);

} // namespace tools
