#pragma once
// Text <-> number conversions with the platform's syntax and error texts.

#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// Optional leading blanks, then either an optional sign and decimal digits, or one of
// "$" "x" "X" "0x" "0X" and hexadecimal digits; nothing may follow. A decimal value outside
// the 32-bit signed range is refused; hexadecimal digits give a 32-bit pattern (so "$FFFFFFFF"
// is -1) and more than 32 bits of them are refused. Raises EConvertError
// "'%s' is not a valid integer value".
int32_t StrToInt(std::string_view text);

// Decimal floating-point text with "." as the decimal point, whatever the process locale;
// blanks may stand around it, nothing else. Raises EConvertError
// "'%s' is not a valid floating point value".
double StrToFloat(std::string_view text);

// General format with 15 significant digits: trailing zeros and a bare point dropped,
// scientific ("1.5E-5", "1E15") when the exponent is below -4 or 15 and above.
std::string FloatToStr(double value);

std::string IntToStr(int64_t value);

// Removes characters of code 32 or less from both ends.
std::string Trim(std::string_view text);

} // namespace rtl
