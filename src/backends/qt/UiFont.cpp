#include "backends/qt/UiFont.h"

namespace qtbackend {

QFont FormFont(const forms::TFont& font) {
    QFont qfont(kUiFontFamily);
    // A negative height is the character height in pixels; a positive one the cell height,
    // which taken as the character height draws a little large; 0 is the default size.
    const int pixels = font.Height < 0 ? -font.Height : font.Height;
    qfont.setPixelSize(pixels > 0 ? pixels : 11);
    qfont.setBold(font.Style.Contains(forms::TFontStyle::fsBold));
    qfont.setItalic(font.Style.Contains(forms::TFontStyle::fsItalic));
    qfont.setUnderline(font.Style.Contains(forms::TFontStyle::fsUnderline));
    qfont.setStrikeOut(font.Style.Contains(forms::TFontStyle::fsStrikeOut));
    return qfont;
}

QFont BoxFont() {
    QFont qfont(kUiFontFamily);
    qfont.setPixelSize(12);
    return qfont;
}

} // namespace qtbackend
