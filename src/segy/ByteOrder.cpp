#include "segy/ByteOrder.h"

#include <initializer_list>

namespace segy {

namespace {

struct FieldGroup {
    int count;
    int width;
};

// Builds the table that reverses the bytes of each field of consecutive groups.
template <size_t N>
constexpr std::array<uint8_t, N> MakeTable(std::initializer_list<FieldGroup> groups) {
    std::array<uint8_t, N> table{};
    size_t at = 0;
    for (FieldGroup g : groups)
        for (int f = 0; f < g.count; ++f, at += g.width)
            for (int b = 0; b < g.width; ++b)
                table[at + b] = static_cast<uint8_t>(at + g.width - 1 - b);
    return table;
}

// Job, line and reel numbers; then the 2-byte fields through the vibratory polarity code.
constexpr auto BinTable = MakeTable<BinHeadSwapRegion>({{3, 4}, {24, 2}});

// Trace bytes 1-28, 29-36, 37-68, 69-72, 73-88, 89-180.
constexpr auto TraceTable =
    MakeTable<TraceHeadSwapRegion>({{7, 4}, {4, 2}, {8, 4}, {2, 2}, {4, 4}, {46, 2}});

template <size_t N, size_t M>
void Permute(std::array<uint8_t, M>& bytes, const std::array<uint8_t, N>& table) {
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
