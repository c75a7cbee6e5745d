#pragma once
// The fonts the back end draws with. The descriptions name "MS Sans Serif", which this platform
// lacks; every form and box draws in WenQuanYi Micro Hei instead, which covers the Latin and
// the Chinese captions alike.

#include "forms/Graphics.h"

#include <QFont>

namespace qtbackend {

inline constexpr const char* kUiFontFamily = "WenQuanYi Micro Hei";

// A form's font: its size and style, in the family above.
QFont FormFont(const forms::TFont& font);
// The message boxes', the input box's and the file dialog's font.
QFont BoxFont();

} // namespace qtbackend
