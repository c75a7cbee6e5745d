#pragma once
// Conversion of the header fields between the file's big-endian order and the machine's.
// Each routine reverses every 2- and 4-byte field of its header's revision-0 region by a fixed
// table; applying it twice restores the header. Bytes outside the region never change.

#include "segy/Headers.h"

#include <array>
#include <cstdint>

namespace segy {

constexpr int32_t BinHeadSwapRegion = 60;
constexpr int32_t TraceHeadSwapRegion = 180;

void SwapBinHead(SegyBinHead& header);
void SwapTraceHead(SegyTraceHead& header);

// The tables themselves: entry j is the position to which byte j of the region moves.
const std::array<uint8_t, BinHeadSwapRegion>& BinHeadSwapTable();
const std::array<uint8_t, TraceHeadSwapRegion>& TraceHeadSwapTable();

} // namespace segy
