/*
 * Converts headers between file and machine byte order with permutation tables that the compiler
 * builds from the field lists, so one routine serves both directions.
 */
#include "segy/ByteOrder.h"

#include <span>

namespace segy {

namespace {

// Entry j is the position to which byte j of the region moves: each field's bytes reversed.
template <size_t N>
constexpr std::array<uint8_t, N> MakeTable(std::span<const HeaderField> fields) {
    std::array<uint8_t, N> table{};
    // A 4-byte field at offset 4 gives entries 4 to 7 the values 7, 6, 5, 4.
    for (const HeaderField& f : fields)
        for (int32_t b = 0; b < f.width; ++b)
            table[f.offset + b] = static_cast<uint8_t>(f.offset + f.width - 1 - b);
    return table;
}

constexpr auto BinTable = MakeTable<BinHeadSwapRegion>(BinHeadFields);
constexpr auto TraceTable = MakeTable<TraceHeadSwapRegion>(TraceHeadFields);

template <size_t N, size_t M>
void Permute(std::array<uint8_t, M>& bytes, const std::array<uint8_t, N>& table) {
    // Bytes go through scratch because moving them in place would overwrite some not yet read.
    // Header bytes from N up to M are left alone.
    uint8_t scratch[N];
    for (size_t j = 0; j < N; ++j)
        scratch[table[j]] = bytes[j];
    for (size_t j = 0; j < N; ++j)
        bytes[j] = scratch[j];
}

} // namespace

void SwapBinHead(SegyBinHead& header) {
    Permute(header.bytes, BinTable);
}
void SwapTraceHead(SegyTraceHead& header) {
    Permute(header.bytes, TraceTable);
}

const std::array<uint8_t, BinHeadSwapRegion>& BinHeadSwapTable() {
    return BinTable;
}
const std::array<uint8_t, TraceHeadSwapRegion>& TraceHeadSwapTable() {
    return TraceTable;
}

} // namespace segy
