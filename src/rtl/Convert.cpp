/*
 * Turns text into numbers and numbers into text, with results that do not depend on the process
 * locale. Both parsers walk the text by hand and pass a misfit to ThrowInteger or ThrowFloat,
 * which quote the caller's whole text, blanks included. StrToFloat leaves the arithmetic to
 * from_chars once the syntax has passed, while FloatToStr reshapes the exponent that to_chars
 * writes. No state is kept between calls.
 */
#include "rtl/Convert.h"

#include "rtl/Exceptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace rtl {

namespace {

[[noreturn]] void ThrowInteger(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void ThrowFloat(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Length of a hexadecimal prefix ("$", "x", "X", "0x", "0X") at text[i], or 0.
size_t HexPrefix(std::string_view text, size_t i) {
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X'))
        return 1;
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        return 2;
    return 0;
}

} // namespace

int32_t StrToInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    // The prefix is looked for before any sign, so "-$10" goes the decimal way and is refused at
    // the "$".
    if (size_t prefix = HexPrefix(text, i)) {
        i += prefix;
        if (i == text.size())
            ThrowInteger(text);
        uint64_t value = 0;
        for (; i < text.size(); ++i) {
            int digit = HexValue(text[i]);
            if (digit < 0)
                ThrowInteger(text);
            value = value * 16 + static_cast<uint64_t>(digit);
            // Checked after each digit, so value stays below 2^36 and cannot wrap, however long
            // the text is.
            if (value > 0xFFFFFFFFu)
                ThrowInteger(text);
        }
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        ThrowInteger(text);
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            ThrowInteger(text);
        value = value * 10 + (text[i] - '0');
        // The limit is 2147483648, one above the largest result, because the sign is applied after
        // the loop: "-2147483648" has to get through here. Without the minus, the same digits are
        // refused by the range check further down.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            ThrowInteger(text);
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        ThrowInteger(text);
    return static_cast<int32_t>(value);
}

double StrToFloat(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    std::string_view body = text.substr(begin, end - begin);

    // Check the syntax ourselves so that "inf", "nan" and hexadecimal forms stay refused.
    size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < body.size() && IsDigit(body[i]))
        ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i]))
            ++i, ++digits;
    }
    // Digits on either side of the point count, so "5." and ".5" pass while "." and "+" do not.
    // This also refuses blank text, which keeps body.front() below valid.
    if (digits == 0)
        ThrowFloat(text);
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < body.size() && IsDigit(body[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            ThrowFloat(text);
    }
    if (i != body.size())
        ThrowFloat(text);

    // from_chars accepts no leading "+".
    std::string_view number = body.front() == '+' ? body.substr(1) : body;
    double value = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Text of correct syntax can still be out of range: "1e999" is refused here instead of
    // becoming an infinity.
    if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(value))
        ThrowFloat(text);
    return value;
}

std::string FloatToStr(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // to_chars with a precision writes what printf's "%.15g" writes under the C locale, whatever
    // the process locale is: "1.5e-05", "1e+15"; the platform writes "1.5E-5" and "1E15".
    char buf[64];
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string text(buf, ec == std::errc() ? end : buf);
    const size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        if (exponent[0] == '-')
            sign = "-";
        exponent.erase(0, 1);
    }
    // For 0.000015 the text "1.5e-05" was split into "1.5" and "-05"; the minus is kept in sign
    // and the zeros go, which gives "1.5E-5". A plus is dropped, so "1e+15" becomes "1E15". The
    // exponent is never all zeros, as this notation starts only below -4 or from 15 up.
    exponent.erase(0, exponent.find_first_not_of('0'));
    return mantissa + "E" + sign + exponent;
}

std::string IntToStr(int64_t value) {
    return std::to_string(value);
}

std::string Trim(std::string_view text) {
    size_t begin = 0, end = text.size();
    // Without the cast, bytes from 128 up would be negative where char is signed, and UTF-8
    // letters at the ends would be trimmed as blanks.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return std::string(text.substr(begin, end - begin));
}

} // namespace rtl
