#pragma once
// Colours, fonts and rectangles as the form descriptions give them. Stored, never drawn here.

#include "forms/Set.h"

#include <cstdint>
#include <string>

namespace forms {

// An RGB value 0x00BBGGRR, or a system colour: 0x80000000 | index.
using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
constexpr TColor clWindow = static_cast<TColor>(0x80000005);
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);

// The RGB value 0x00BBGGRR of a colour: a system colour as the platform's default scheme
// has it (clBtnFace a light grey), any other colour's low 24 bits.
TColor ColorToRGB(TColor color);

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;

constexpr int DEFAULT_CHARSET = 1;

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11; // negative: character height in pixels without internal leading
    int Charset = DEFAULT_CHARSET;
    TColor Color = clWindowText;
    TFontStyles Style;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

} // namespace forms
