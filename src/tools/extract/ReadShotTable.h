#pragma once
// The file work of the extraction tool's table load: the source's geometry and the shot number
// (field record number of the first trace) of every shot record.

#include "tools/extract/ShotGeometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tools {

// The table holds a row per shot in memory, and the load reads a trace header per shot: a
// source that claims more shots than this is refused before any row is made.
inline constexpr int32_t MaxShotCount = 1000000;

enum class ShotTableOutcome {
    Loaded,
    SourceNotOpened,
    NotStandard, // also shots made of a short source's negative count
    NotRegular,
    TooManyShots,    // more than MaxShotCount
    SourceReadFailed // a shot's first trace header could not be read
};

struct ShotTable {
    ShotTableOutcome outcome = ShotTableOutcome::SourceNotOpened;
    ShotGeometry geometry;            // describes the source only when Loaded
    std::vector<int32_t> shotNumbers; // one per shot record, in file order
};

// askTracesPerShot gives the user's answer when the header holds no traces per record (0); it
// is asked before the size test, and its answer goes through StrToInt. The conversion error, and
// EDivByZero for an answer of 0 on a source that passes the size test, pass to the caller with
// the source closed.
ShotTable ReadShotTable(const std::string& sourceFile,
                        const std::function<std::string()>& askTracesPerShot);

} // namespace tools
