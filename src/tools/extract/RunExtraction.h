#pragma once
// The extraction run: out of every shot record for which the shot table holds a range, copy
// that range of traces, headers and samples unchanged, into a new file whose binary header is
// the source's with a new traces-per-record count.

#include "tools/extract/ShotGeometry.h"
#include "tools/filetool/FileRunOutcome.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tools {

// The shot table's editable columns; rows count shots from 1.
inline constexpr int32_t FirstTraceColumn = 2;
inline constexpr int32_t LastTraceColumn = 3;

// The text of one table cell, empty when the cell holds nothing. Asked while the run goes on,
// in the order in which the run converts the texts.
using ShotCell = std::function<std::string(int32_t column, int32_t row)>;

struct ExtractResult {
    FileRunOutcome outcome = FileRunOutcome::Done;
    int32_t row = 0; // the refused row, for TraceOutOfRange
};

// A table text that is not a whole number raises EConvertError and ends the run at that point;
// the output then keeps what was written before, as it does at a refused row.
ExtractResult RunExtraction(const std::string& sourceFile, const std::string& outputFile,
                            const ShotGeometry& geometry, const ShotCell& cell);

} // namespace tools
