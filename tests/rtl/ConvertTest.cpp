/*
 * Pins down which texts the integer and floating point conversions take, the values and texts they
 * give, and the message of the EConvertError that refuses the rest. The cases stand in tables that
 * a loop runs through; in the refusing loops the conversion is called inside a try, where
 * returning at all is the failure. One test switches the locale of the whole process through a
 * guard object, which puts the old one back when the test ends.
 */
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace rtl;

TEST(StrToInt, AcceptsTheIntegerSyntax) {
    // Hexadecimal text is read as a 32-bit pattern, so $FFFFFFFF gives -1, while decimal text must
    // lie in the signed range. Spaces may lead but not trail.
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"  7", 7},
        {"+15", 15},
        {"-15", -15},
        {"007", 7},
        {"$1F", 31},
        {"x1f", 31},
        {"X10", 16},
        {"0x10", 16},
        {"0XfF", 255},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RefusesEverythingElseWithThePlatformText) {
    const char* cases[] = {"",    " ",   "7 ",         "1.5",         "abc",        "+",
                           "-",   "$",   "0x",         "- 5",         "+-5",        "-$10",
                           "\t7", "1e3", "2147483648", "-2147483649", "$100000000", "99999999999"};
    for (const char* text : cases) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

// Puts the process under a locale for the test's time, and back.
class ProcessLocale {
public:
    // The string that setlocale returns may be overwritten by the next call, so it is copied into
    // old_ before the body switches.
    explicit ProcessLocale(const char* name) : old_(std::setlocale(LC_ALL, nullptr)) {
        set_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, old_.c_str()); }
    bool Set() const { return set_; }

private:
    std::string old_;
    bool set_ = false;
};

TEST(StrToFloat, ParsesDecimalTextWhateverTheLocale) {
    // A locale whose decimal point is a comma must change nothing.
    const ProcessLocale german("de_DE.UTF-8");
    // A failed setlocale changes nothing, and the cases below would then pass without having met a
    // comma.
    ASSERT_TRUE(german.Set()) << "no locale de_DE.UTF-8: scripts/setup.sh generates it";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"10", 10},  {"0.5", 0.5}, {" 60 ", 60},   {"-2.5e3", -2500},
                 {".5", 0.5}, {"5.", 5},    {"+1E-3", 1e-3}};
    for (const Case& c : cases)
        EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
}

TEST(StrToFloat, RefusesTrailingCharactersAndNonNumbers) {
    for (const char* text :
         {"", "abc", "1,5", "1.5x", ".", "e3", "1e", "inf", "nan", "0x10", "1e400"}) {
        try {
            StrToFloat(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(),
                      "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST(FloatToStr, GeneralFormatWithFifteenDigits) {
    // The float divisors widen to double as they are: 0.001f lies slightly above 0.001, hence
    // 499.99 and not 500, while 0.0009765625f is exactly 1/1024 and gives 512. The exponent form
    // takes over at 1e15, which needs sixteen digits, and below 0.0001.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.5 / 0.001f, "499.999976251275"},
        {0.5 / 0.0009765625f, "512"},
        {0, "0"},
        {2.5, "2.5"},
        {-0.125, "-0.125"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {1.0 / 3, "0.333333333333333"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.text);
}

TEST(Text, IntToStrAndTrim) {
    EXPECT_EQ(IntToStr(-1500), "-1500");
    EXPECT_EQ(IntToStr(65535), "65535");
    EXPECT_EQ(Trim(" \t 12\r\n"), "12");
    // Control bytes are trimmed like spaces, and the space between the letters stays.
    EXPECT_EQ(Trim(std::string("\x01 a b \x20", 7)), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\xe7\xa1\xae"), "\xe7\xa1\xae"); // bytes above 127 stay
}
