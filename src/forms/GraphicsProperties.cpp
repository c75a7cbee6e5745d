/*
 * Reads colours and font settings from description properties. Colours and charsets share one
 * lookup, Named, which accepts a number or a listed name. ReadFontProperty strips a prefix such as
 * Font and hands the rest to ReadFont, whose false result lets the caller try other properties.
 */
#include "forms/GraphicsProperties.h"

#include "forms/PropertyReader.h"

#include <utility>

namespace forms {

namespace {

// Sets the high bit that marks a system colour, so System(15) is 0x8000000F, the same value as
// clBtnFace.
constexpr TColor System(int index) {
    return static_cast<TColor>(0x80000000u | index);
}

// Plain colours are written 0x00BBGGRR, with red in the low byte: clRed is 0x0000FF and clBlue
// 0xFF0000. The System indexes must agree with the order of the table behind ColorToRGB.
constexpr std::pair<const char*, TColor> kColors[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clScrollBar", System(0)},
    {"clBackground", System(1)},
    {"clActiveCaption", System(2)},
    {"clInactiveCaption", System(3)},
    {"clMenu", System(4)},
    {"clWindow", System(5)},
    {"clWindowFrame", System(6)},
    {"clMenuText", System(7)},
    {"clWindowText", System(8)},
    {"clCaptionText", System(9)},
    {"clActiveBorder", System(10)},
    {"clInactiveBorder", System(11)},
    {"clAppWorkSpace", System(12)},
    {"clHighlight", System(13)},
    {"clHighlightText", System(14)},
    {"clBtnFace", System(15)},
    {"clBtnShadow", System(16)},
    {"clGrayText", System(17)},
    {"clBtnText", System(18)},
    {"clInactiveCaptionText", System(19)},
    {"clBtnHighlight", System(20)},
    {"cl3DDkShadow", System(21)},
    {"cl3DLight", System(22)},
    {"clInfoText", System(23)},
    {"clInfoBk", System(24)},
};

constexpr std::pair<const char*, int> kCharsets[] = {
    {"ANSI_CHARSET", 0},          {"DEFAULT_CHARSET", 1},   {"SYMBOL_CHARSET", 2},
    {"SHIFTJIS_CHARSET", 128},    {"HANGEUL_CHARSET", 129}, {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136}, {"OEM_CHARSET", 255},
};

// A name must match a table entry exactly, including case. Fail has to leave by throwing, since no
// value is returned after it.
template <class T, size_t N>
T Named(const PropertyReader& p, const std::pair<const char*, T> (&table)[N]) {
    // A number is taken as it stands, without being checked against the table, so colours and
    // charsets that have no name here can still be read.
    if (p.Value().kind == dfm::Value::Kind::Integer)
        return static_cast<T>(p.Int());
    const std::string& id = p.Identifier();
    for (const auto& [name, value] : table)
        if (id == name)
            return value;
    p.Fail("unknown value '" + id + "' for " + p.FullName());
}

} // namespace

TColor ReadColor(const PropertyReader& p) {
    return Named(p, kColors);
}

// False means either that the property is not under the prefix or that ReadFont does not know the
// part after it. For "Font.Height" with prefix "Font", the nested reader supplies Height.
bool ReadFontProperty(TFont& font, std::string_view prefix, const PropertyReader& p) {
    std::optional<PropertyReader> nested = p.Nested(prefix);
    return nested && ReadFont(font, *nested);
}

// Changes only the one field named by the property, so fields the description leaves out keep
// their TFont defaults.
bool ReadFont(TFont& font, const PropertyReader& p) {
    std::string_view name = p.Name();
    using enum TFontStyle;
    if (name == "Charset")
        font.Charset = Named(p, kCharsets);
    else if (name == "Color")
        font.Color = ReadColor(p);
    else if (name == "Height")
        font.Height = p.Int();
    else if (name == "Name")
        font.Name = p.String();
    else if (name == "Style")
        font.Style = p.SetOf<TFontStyles, TFontStyle>({{"fsBold", fsBold},
                                                       {"fsItalic", fsItalic},
                                                       {"fsUnderline", fsUnderline},
                                                       {"fsStrikeOut", fsStrikeOut}});
    else
        return false;
    return true;
}

} // namespace forms
