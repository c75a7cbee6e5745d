/*
 * Tests the parser that turns description text into a tree of objects with names, class names,
 * properties, children and source lines. Good input is checked by node or by value, bad input by
 * the line and detail of the error. No control is created here: class names such as TButton are
 * plain text at this stage, and whether they exist is left to the loader.
 */
#include "forms/DfmParser.h"
#include "CommaLocale.h"
#include "forms/DescriptionError.h"

#include <gtest/gtest.h>

using forms::EFormDescriptionError;
using forms::dfm::Object;
using forms::dfm::Parse;
using Kind = forms::dfm::Value::Kind;

namespace {

// The file name is made up and nothing is read from disk; the error cases expect to get it back.
Object ParseText(const std::string& text) {
    return Parse({"t.dfm", text});
}

// Wraps one value in a minimal object and returns a reference to the parsed result. The object is
// static so that the reference outlives the call, but the next call replaces it, so a result has
// to be used up before another value is asked for.
const forms::dfm::Value& OnlyValue(const std::string& value) {
    static Object object;
    object = ParseText("object F: TF\n  P = " + value + "\nend\n");
    return object.properties.at(0).value;
}

} // namespace

TEST(DfmParser, ReadsObjectsPropertiesAndLines) {
    Object root = ParseText("object FrmX: TFrmX\n"
                            "  Font.Height = -11\n"
                            "  object OK: TButton\n"
                            "    Left = 40\n"
                            "  end\n"
                            "  OBJECT Panel1: TPanel\n"
                            "    object Inner: TLabel\n"
                            "    End\n"
                            "  end\n"
                            "end\n");
    EXPECT_EQ(root.name, "FrmX");
    EXPECT_EQ(root.className, "TFrmX");
    ASSERT_EQ(root.properties.size(), 1u);
    // A dotted name stays in one piece; the parser does not split it into an object and its
    // member.
    EXPECT_EQ(root.properties[0].name, "Font.Height");
    EXPECT_EQ(root.properties[0].line, 2);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "OK");
    EXPECT_EQ(root.children[0].line, 3);
    EXPECT_EQ(root.children[0].properties.at(0).line, 4);
    EXPECT_EQ(root.children[1].children.at(0).className, "TLabel");
    EXPECT_EQ(root.children[1].children.at(0).line, 7);
}

TEST(DfmParser, ReadsEveryValueForm) {
    struct Case {
        const char* source;
        Kind kind;
        int64_t integer;
        const char* text;
    } cases[] = {
        {"40", Kind::Integer, 40, ""},
        {"-11", Kind::Integer, -11, ""},
        {"$FF", Kind::Integer, 255, ""},
        {"$80000008", Kind::Integer, INT32_MIN + 8, ""},
        {"9223372036854775807", Kind::Integer, INT64_MAX, ""},
        {"'abc'", Kind::String, 0, "abc"},
        {"''", Kind::String, 0, ""},
        {"'it''s'", Kind::String, 0, "it's"},
        {"'确认'", Kind::String, 0, "确认"},
        {"#30830#35748", Kind::String, 0, "确认"},
        {"'a'#13#10'b'", Kind::String, 0, "a\r\nb"},
        {"#$41'B'", Kind::String, 0, "AB"},
        {"'SEGY数据(*.sgy,*.segy)|' +\n    '*.sgy;*.segy'", Kind::String, 0,
         "SEGY数据(*.sgy,*.segy)|*.sgy;*.segy"},
        {"clBtnFace", Kind::Identifier, 0, "clBtnFace"},
        {"True", Kind::Identifier, 0, "True"},
    };
    // Hexadecimal $80000008 is taken as a signed 32-bit pattern and so is negative, while decimals
    // reach the full 64-bit range. A number after # is a character code: 30830 and 35748 are the
    // two characters of 确认. Quoted and coded pieces that touch are joined, and a plus sign joins
    // strings across lines.
    for (const Case& c : cases) {
        const auto& v = OnlyValue(c.source);
        EXPECT_EQ(v.kind, c.kind) << c.source;
        if (c.kind == Kind::Integer)
            EXPECT_EQ(v.integer, c.integer) << c.source;
        else
            EXPECT_EQ(v.text, c.text) << c.source;
    }
    EXPECT_DOUBLE_EQ(OnlyValue("-2.5E3").real, -2500.0);
    EXPECT_EQ(OnlyValue("1.5").kind, Kind::Float);
}

TEST(DfmParser, ReadsDecimalsWithAPointUnderACommaLocale) {
    testsupport::CommaLocale comma;
    // Without the comma locale in force, the checks below would pass and prove nothing. Under it,
    // a conversion that follows the locale would stop at the point and read 2.5 as 2.
    ASSERT_TRUE(comma.Active()) << comma.WhyNot();
    EXPECT_EQ(OnlyValue("2.5").real, 2.5);
    EXPECT_EQ(OnlyValue("-0.125").real, -0.125);
    EXPECT_EQ(OnlyValue("1.5E3").real, 1500.0);
}

TEST(DfmParser, ReadsSetsAndLists) {
    const auto& empty = OnlyValue("[]");
    EXPECT_EQ(empty.kind, Kind::Set);
    EXPECT_TRUE(empty.items.empty());

    // From here on the earlier reference shows this new value, as both refer to the same static
    // object.
    const auto& set = OnlyValue("[goFixedVertLine, goEditing]");
    ASSERT_EQ(set.items.size(), 2u);
    EXPECT_EQ(set.items[1].text, "goEditing");

    // Unlike a set, a list has no commas; blanks and line ends part its items, and they may differ
    // in kind.
    const auto& list = OnlyValue("(\n    '振幅谱'\n    '功率谱' 3 ident)");
    EXPECT_EQ(list.kind, Kind::List);
    ASSERT_EQ(list.items.size(), 4u);
    EXPECT_EQ(list.items[1].text, "功率谱");
    EXPECT_EQ(list.items[2].integer, 3);
    EXPECT_EQ(list.items[3].kind, Kind::Identifier);
}

TEST(DfmParser, RejectsBadTextWithItsLine) {
    struct Case {
        const char* text;
        int line;
        const char* detail;
    } cases[] = {
        {"", 1, "expected 'object'"},
        {"thing F: TF\nend", 1, "expected 'object'"},
        {"object F TF\nend", 1, "expected ':' and the class name after the object's name"},
        {"object F: TF\n  Left 3\nend", 2, "expected '=' after Left"},
        {"object F: TF\n  Left =\nend", 2, "expected a value after Left ="},
        {"object F: TF\n  Caption = 'abc\nend", 2, "unterminated string"},
        {"object F: TF\n  Caption = 'a' +\nend", 3, "expected a string after '+'"},
        {"object F: TF\n  Caption = #55296\nend", 2, "bad character code"},
        {"object F: TF\n  Caption = #1114112\nend", 2, "bad character code"},
        {"object F: TF\n  Caption = '\xC3('\nend", 2, "a string that is not UTF-8"},
        {"object F: TF\n  Left = 99999999999999999999\nend", 2, "number out of range"},
        {"object F: TF\n  Left = 12ab\nend", 2, "bad number"},
        {"object F: TF\n  Options = [a b]\nend", 2, "expected ',' or ']' in a set"},
        {"object F: TF\n  Items = ('a'\nend", 3, "missing ')' of a list"},
        {"object F: TF\n  Data = {0A0B}\nend", 2, "binary property data is not supported"},
        {"object F: TF\n  Items = <>\nend", 2, "collection properties are not supported"},
        {"object F: TF\n  Left = @\nend", 2, "expected a value"},
        {"object F: TF\n  object B: TButton\nend", 3, "missing 'end' of object F"},
        {"inherited F: TF\nend", 1, "'inherited' objects are not supported"},
        {"object F: TF\nend\nend", 3, "text after the last 'end'"},
        {"object F: TF\n  3 = 4\nend", 2, "expected a property name, an object or 'end'"},
    };
    for (const Case& c : cases) {
        try {
            ParseText(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EFormDescriptionError& e) {
            EXPECT_EQ(e.File(), "t.dfm");
            EXPECT_EQ(e.Line(), c.line) << c.text;
            EXPECT_EQ(e.Detail(), c.detail) << c.text;
        }
    }
}

TEST(DfmParser, RefusesNestingThatWouldExhaustTheStack) {
    std::string text;
    // Each object opens inside the one before and none is closed. A parser that calls itself for
    // each level would go 10000 deep, so it has to give up with an ordinary description error.
    for (int i = 0; i < 10000; ++i)
        text += "object A: TA\n";
    EXPECT_THROW(ParseText(text), EFormDescriptionError);
}
