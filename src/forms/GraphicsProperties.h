#pragma once
// Reading colours and fonts from a form description, for every control that has them.

#include "forms/Graphics.h"

#include <string_view>

namespace forms {

class PropertyReader;

// A colour name (clBtnFace, clWhite, ...) or a number.
TColor ReadColor(const PropertyReader& property);

// Reads one of a font's own properties: Charset, Color, Height, Name, Style; false for others.
bool ReadFont(TFont& font, const PropertyReader& property);
// Reads PREFIX.Charset/Color/Height/Name/Style (prefix "Font" for a control's font);
// false when the property is no font property under that prefix.
bool ReadFontProperty(TFont& font, std::string_view prefix, const PropertyReader& property);

} // namespace forms
