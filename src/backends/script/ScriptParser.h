#pragma once
// The script text as a list of actions: one a line, "#" comments, arguments as bare words or
// double-quoted strings with \" \\ \t \n escapes.

#include <string>
#include <string_view>
#include <vector>

namespace script {

enum class Verb { Click, Type, Select, Cell, Arrow, Close, Dump, Choose, Cancel, Answer };

struct Action {
    int line = 0;
    Verb verb = Verb::Close;
    std::string word;              // as written: "click"
    std::vector<std::string> args; // decoded
};

// Throws ScriptError at the first line that does not parse or has the wrong arguments.
std::vector<Action> ParseScript(std::string_view text);

// A string as the transcript writes it: in double quotes, with the script's escapes.
std::string Quote(std::string_view text);

} // namespace script
