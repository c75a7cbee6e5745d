/*
 * Feeds short scripts to ParseScript and checks the two ways a call can end: a list of actions
 * holding line number, verb and arguments, or a ScriptError whose text starts with the line at
 * fault. The last test ties Quote to the parser, since text quoted by one must be read back
 * unchanged by the other.
 */
#include "backends/script/ScriptParser.h"
#include "backends/script/ScriptError.h"

#include <gtest/gtest.h>

using namespace script;

TEST(ScriptParser, ReadsWordsStringsEscapesAndComments) {
    auto actions = ParseScript("# a comment line\n"
                               "\n"
                               "  click\tOK   # press it\r\n"
                               "type EdtNewNs \"a \\\"b\\\" \\\\ \\t\\n # kept\"\n"
                               "cell GridTrace 2 1 a#b\n"
                               "choose \"\"\n"
                               "close");
    ASSERT_EQ(actions.size(), 5u);
    EXPECT_EQ(actions[0].line, 3);
    EXPECT_EQ(actions[0].verb, Verb::Click);
    EXPECT_EQ(actions[0].args, std::vector<std::string>{"OK"});
    EXPECT_EQ(actions[1].args[1], "a \"b\" \\ \t\n # kept");
    // A # inside a bare word belongs to the word; after a blank, as on the click line, it starts a
    // comment.
    EXPECT_EQ(actions[2].args, (std::vector<std::string>{"GridTrace", "2", "1", "a#b"}));
    // An empty pair of quotes is an argument of no characters, not a missing one.
    EXPECT_EQ(actions[3].args, std::vector<std::string>{""});
    EXPECT_EQ(actions[4].line, 7);
    EXPECT_EQ(actions[4].verb, Verb::Close);
}

TEST(ScriptParser, RefusesLinesThatDoNotParse) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"\n\nfrobnicate OK", "line 3: unknown action 'frobnicate'"},
        {"Click OK", "line 1: unknown action 'Click'"},
        {"click", "line 1: expected click NAME"},
        {"click OK Cancel", "line 1: expected click NAME"},
        {"type Edt", "line 1: expected type NAME \"TEXT\""},
        {"cell G 1 2", "line 1: expected cell NAME COL ROW \"TEXT\""},
        {"close now", "line 1: expected close"},
        {"type Edt \"abc", "line 1: unterminated string"},
        {"type Edt \"abc\\", "line 1: unterminated string"},
        {"type Edt \"a\\qb\"", "line 1: unknown escape \\q"},
        {"type Edt a\"b\"", "line 1: a quote inside a bare word"},
        {"type Edt \"a\"b", "line 1: a blank must follow a closing quote"},
    };
    for (const Case& c : cases) {
        try {
            ParseScript(c.script);
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.script;
        }
    }
}

// A path with a NUL in it would name another file than the one written: no string holds one.
TEST(ScriptParser, RefusesARawNulInAString) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL inside the string; a plain literal turned into a std::string
    // would end there.
    for (const std::string& script :
         {"choose \"victim\0.txt\"\n"s, "choose victim\0.txt\n"s, "click OK\ntype Edt \"\0\"\n"s}) {
        try {
            ParseScript(script);
            ADD_FAILURE() << "accepted a NUL";
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("a NUL character in a string"), std::string::npos)
                << e.what();
        }
    }
    // In a comment it names nothing.
    EXPECT_EQ(ParseScript("# \0\nclose\n"s).size(), 1u);
}

TEST(ScriptParser, QuotesTheWayItReads) {
    std::string text = "a\"b\\c\td\ne 确认";
    EXPECT_EQ(Quote(text), "\"a\\\"b\\\\c\\td\\ne 确认\"");
    auto actions = ParseScript("answer " + Quote(text));
    EXPECT_EQ(actions.at(0).args.at(0), text);
}
