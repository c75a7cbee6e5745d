#pragma once
// Conversion of the header fields between the file's big-endian order and the machine's.
// Each routine reverses every field of its header's list (HeaderFields.h) by a fixed table
// made from that list; applying it twice restores the header. Bytes outside the listed fields
// never change.

#include "segy/HeaderFields.h"
#include "segy/Headers.h"

#include <array>
#include <cstdint>

namespace segy {

void SwapBinHead(SegyBinHead& header);
void SwapTraceHead(SegyTraceHead& header);

// The tables themselves: entry j is the position to which byte j of the region moves.
const std::array<uint8_t, BinHeadSwapRegion>& BinHeadSwapTable();
const std::array<uint8_t, TraceHeadSwapRegion>& TraceHeadSwapTable();

} // namespace segy
