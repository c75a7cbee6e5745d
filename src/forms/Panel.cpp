/*
 * Works out a panel's frame from its bevels and the client area left inside it. The bevel setters
 * store their value and then realign the child controls, because the frame, and with it
 * ClientRect, may have changed. Descriptions go through the same setters, and TPanel adds only
 * Caption before it falls back to TCustomPanel.
 */
#include "forms/Panel.h"

#include "forms/GraphicsProperties.h"
#include "forms/PropertyReader.h"

#include <algorithm>
#include <cstdint>

namespace forms {

namespace {

// Wider frames than this are no panel; the cap keeps the arithmetic within int.
constexpr int64_t kMaxFrame = 1 << 20;

TBevelCut ReadBevel(const PropertyReader& p) {
    using enum TBevelCut;
    return p.Enum<TBevelCut>({{"bvNone", bvNone},
                              {"bvLowered", bvLowered},
                              {"bvRaised", bvRaised},
                              {"bvSpace", bvSpace}});
}

} // namespace

void TCustomPanel::SetBevelInner(TBevelCut v) {
    bevelInner_ = v;
    AlignControls();
}

void TCustomPanel::SetBevelOuter(TBevelCut v) {
    bevelOuter_ = v;
    AlignControls();
}

void TCustomPanel::SetBevelWidth(int v) {
    // At least 1, so a visible bevel has a width and the frame is never negative.
    bevelWidth_ = std::max(v, 1);
    AlignControls();
}

int TCustomPanel::FrameWidth() const {
    // Each bevel other than bvNone counts once, bvSpace included; the 64-bit product cannot
    // overflow before the cap applies.
    const int64_t bevels = (bevelOuter_ != TBevelCut::bvNone) + (bevelInner_ != TBevelCut::bvNone);
    return static_cast<int>(std::min<int64_t>(bevels * bevelWidth_, kMaxFrame));
}

TRect TCustomPanel::ClientRect() const {
    const int frame = FrameWidth();
    auto inside = [frame](int size) {
        // Both sides lose the frame: two bevels of width 2 make a frame of 4, so a width of 100
        // leaves 92, and a width of 6 leaves 0 rather than -2.
        return static_cast<int>(std::max<int64_t>(int64_t{size} - 2 * int64_t{frame}, 0));
    };
    return {frame, frame, inside(Width()), inside(Height())};
}

bool TCustomPanel::ReadProperty(const PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Align")
        SetAlign(p.Enum<TAlign>({{"alNone", TAlign::alNone},
                                 {"alLeft", TAlign::alLeft},
                                 {"alClient", TAlign::alClient}}));
    else if (name == "BevelInner")
        SetBevelInner(ReadBevel(p));
    else if (name == "BevelOuter")
        SetBevelOuter(ReadBevel(p));
    else if (name == "BevelWidth")
        SetBevelWidth(p.Int());
    else if (name == "Color")
        SetColor(ReadColor(p));
    else
        return TControl::ReadProperty(p);
    return true;
}

bool TPanel::ReadProperty(const PropertyReader& p) {
    if (p.Name() == "Caption")
        SetCaption(p.String());
    else
        return TCustomPanel::ReadProperty(p);
    return true;
}

} // namespace forms
