// The text <-> number conversions, each checked as it runs against an oracle written here from
// the rules the conversions follow (and from the C library's strtoll / strtod / printf), not
// only for crashes.
//
// The input is the text itself; its first 8 bytes, where there are 8, are also a double for
// FloatToStr and a 32-bit integer for IntToStr.

#include "FuzzCheck.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsDecimal(char c) {
    return c >= '0' && c <= '9';
}

bool IsHex(char c) {
    return IsDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool AllOf(std::string_view s, bool (*is)(char)) {
    for (char c : s)
        if (!is(c))
            return false;
    return true;
}

std::string_view WithoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

// Leading blanks; then "$", "x", "X", "0x" or "0X" and 1 to 8 significant hex digits (a 32-bit
// pattern), or an optional sign and decimal digits within the 32-bit signed range.
std::optional<int32_t> IntegerOracle(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const size_t prefix = text.starts_with("0x") || text.starts_with("0X") ? 2
                          : text.starts_with("$") || text.starts_with("x") || text.starts_with("X")
                              ? 1
                              : 0;
    if (prefix > 0) {
        const std::string_view hex = text.substr(prefix);
        if (hex.empty() || !AllOf(hex, IsHex) || WithoutLeadingZeros(hex).size() > 8)
            return std::nullopt;
        const uint32_t bits =
            static_cast<uint32_t>(std::strtoull(std::string(hex).c_str(), nullptr, 16));
        return static_cast<int32_t>(bits);
    }
    std::string_view digits = text;
    if (digits.starts_with("+") || digits.starts_with("-"))
        digits.remove_prefix(1);
    if (digits.empty() || !AllOf(digits, IsDecimal) || WithoutLeadingZeros(digits).size() > 10)
        return std::nullopt;
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Blanks around [+-] digits [. digits] [(e|E) [+-] digits], at least one digit before the
// exponent; the value strtod gives in the C locale.
struct FloatVerdict {
    bool syntax = false;
    double value = 0;
    bool overflow = false;  // no finite double: refused
    bool underflow = false; // below the normal range: the value, or a refusal
};

FloatVerdict FloatOracle(std::string_view text) {
    FloatVerdict verdict;
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return verdict;
    std::string_view body = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
    size_t i = 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < body.size() && IsDecimal(body[i]))
            ++i;
        return i - from;
    };
    if (i < body.size() && (body[i] == '+' || body[i] == '-'))
        ++i;
    size_t mantissa = digits();
    if (i < body.size() && body[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return verdict;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            ++i;
        if (digits() == 0)
            return verdict;
    }
    if (i != body.size())
        return verdict;
    verdict.syntax = true;
    const std::string number(body);
    errno = 0;
    verdict.value = std::strtod(number.c_str(), nullptr);
    verdict.overflow = std::isinf(verdict.value);
    verdict.underflow = errno == ERANGE && !verdict.overflow;
    return verdict;
}

// General format with 15 significant digits, built from printf's "%.14e": trailing zeros and a
// bare point dropped, scientific ("1.5E-5", "1E15") for exponents below -4 and from 15 on.
std::string FloatToStrOracle(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.empty())
        digits.push_back('0');
    std::string shown = std::signbit(value) ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        shown += digits[0];
        if (digits.size() > 1)
            shown.append(".").append(digits, 1);
        shown += 'E';
        if (exponent < 0)
            shown += '-';
        return shown.append(std::to_string(std::abs(exponent)));
    }
    if (exponent < 0)
        return shown.append("0.").append(static_cast<size_t>(-exponent - 1), '0').append(digits);
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return shown.append(digits).append(whole - digits.size(), '0');
    return shown.append(digits, 0, whole).append(".").append(digits, whole);
}

// Everything from the first character above code 32 to the last.
std::string TrimOracle(std::string_view text) {
    const auto kept = [](char c) { return static_cast<unsigned char>(c) > 32; };
    const auto first = std::find_if(text.begin(), text.end(), kept);
    const auto last = std::find_if(text.rbegin(), text.rend(), kept).base();
    return first < last ? std::string(first, last) : std::string();
}

template <class Convert>
void ExpectRefused(std::string_view text, const char* kind, Convert convert) {
    try {
        convert();
    } catch (const rtl::EConvertError& e) {
        FUZZ_CHECK(e.Message() == "'" + std::string(text) + "' is not a valid " + kind + " value",
                   "wrong text: " + e.Message());
        return;
    }
    FuzzFail("accepted '" + std::string(text) + "' as " + kind);
}

void CheckStrToInt(std::string_view text) {
    const std::optional<int32_t> expected = IntegerOracle(text);
    if (!expected) {
        ExpectRefused(text, "integer", [&] { rtl::StrToInt(text); });
        return;
    }
    try {
        const int32_t value = rtl::StrToInt(text);
        FUZZ_CHECK(value == *expected, "StrToInt('" + std::string(text) +
                                           "') = " + std::to_string(value) + ", not " +
                                           std::to_string(*expected));
    } catch (const rtl::EConvertError&) {
        FuzzFail("StrToInt refused '" + std::string(text) + "'");
    }
}

void CheckStrToFloat(std::string_view text) {
    const FloatVerdict expected = FloatOracle(text);
    if (!expected.syntax || expected.overflow) {
        ExpectRefused(text, "floating point", [&] { rtl::StrToFloat(text); });
        return;
    }
    double value;
    try {
        value = rtl::StrToFloat(text);
    } catch (const rtl::EConvertError&) {
        FUZZ_CHECK(expected.underflow, "StrToFloat refused '" + std::string(text) + "'");
        return;
    }
    FUZZ_CHECK(std::memcmp(&value, &expected.value, sizeof value) == 0,
               "StrToFloat('" + std::string(text) + "') differs from strtod");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckStrToInt(text);
    CheckStrToFloat(text);
    FUZZ_CHECK(rtl::Trim(text) == TrimOracle(text), "Trim");

    if (size >= 8) {
        double real;
        std::memcpy(&real, data, sizeof real);
        const std::string shown = rtl::FloatToStr(real);
        FUZZ_CHECK(shown == FloatToStrOracle(real),
                   "FloatToStr gave " + shown + ", not " + FloatToStrOracle(real));
        int32_t whole;
        std::memcpy(&whole, data, sizeof whole);
        FUZZ_CHECK(rtl::StrToInt(rtl::IntToStr(whole)) == whole, "IntToStr does not read back");
    }
    return 0;
}
