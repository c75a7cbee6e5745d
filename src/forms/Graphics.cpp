/*
 * Turns a TColor into a plain RGB value, looking system colours up in a fixed table.
 */
#include "forms/Graphics.h"

#include <cstdint>
#include <iterator>

namespace forms {

namespace {

// The system colours by index, as 0xRRGGBB.
constexpr uint32_t kSystemColors[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1,
};

} // namespace

TColor ColorToRGB(TColor color) {
    const auto bits = static_cast<uint32_t>(color);
    if ((bits & 0x80000000u) == 0)
        return static_cast<TColor>(bits & 0xFFFFFFu);
    // The table holds red in the high byte and TColor holds it in the low one, so the outer bytes
    // swap: index 13, 0x0078D7, becomes 0xD77800. An index past the table gives black.
    const uint32_t index = bits & 0xFFu;
    const uint32_t rgb = index < std::size(kSystemColors) ? kSystemColors[index] : 0x000000;
    return static_cast<TColor>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16));
}

} // namespace forms
