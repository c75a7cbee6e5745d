/*
 * Turns a script's text into actions and stops the whole parse at the first line that does not
 * fit. ParseScript cuts the text at line ends and counts the lines from 1, SplitLine breaks a line
 * into decoded words, and the first word picks the row of the verb table that fixes how many
 * arguments must follow. Every error leaves as a ScriptError with its line number, and no partial
 * list is returned. Quote goes the other way, with the same four escapes.
 */
#include "backends/script/ScriptParser.h"

#include "backends/script/ScriptError.h"

#include <iterator>

namespace script {

namespace {

// arguments counts the words after the verb; usage is the text that follows "expected " when that
// count is wrong.
struct VerbInfo {
    const char* word;
    Verb verb;
    size_t arguments;
    const char* usage;
};

// Only the number of arguments is checked against this table: a select whose INDEX is no number
// still parses.
constexpr VerbInfo kVerbs[] = {
    {"click", Verb::Click, 1, "click NAME"},
    {"type", Verb::Type, 2, "type NAME \"TEXT\""},
    {"select", Verb::Select, 2, "select NAME INDEX"},
    {"cell", Verb::Cell, 4, "cell NAME COL ROW \"TEXT\""},
    {"arrow", Verb::Arrow, 2, "arrow NAME left|right"},
    {"close", Verb::Close, 0, "close"},
    {"dump", Verb::Dump, 1, "dump NAME"},
    {"choose", Verb::Choose, 1, "choose \"PATH\""},
    {"cancel", Verb::Cancel, 0, "cancel"},
    {"answer", Verb::Answer, 1, "answer \"TEXT\""},
};

// The carriage return counts as a blank, so lines that end in CR LF parse like those that end in
// LF.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// A path with a NUL would name another file than the one the script writes.
char Checked(char c, int number) {
    if (c == '\0')
        throw ScriptError(number, "a NUL character in a string");
    return c;
}

// The words of one line; false when the line holds none.
std::vector<std::string> SplitLine(std::string_view line, int number) {
    std::vector<std::string> words;
    size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        // A '#' starts a comment only where a word could start; in a#b it is part of the word.
        if (i == line.size() || line[i] == '#')
            return words;
        std::string word;
        if (line[i] != '"') {
            while (i < line.size() && !IsBlank(line[i])) {
                if (line[i] == '"')
                    throw ScriptError(number, "a quote inside a bare word");
                word += Checked(line[i++], number);
            }
            words.push_back(std::move(word));
            continue;
        }
        for (++i;; ++i) {
            // The text was cut at line ends before, so a string cannot run on into the next line;
            // a line end in it is written \n.
            if (i == line.size())
                throw ScriptError(number, "unterminated string");
            if (line[i] == '"')
                break;
            if (line[i] != '\\') {
                word += Checked(line[i], number);
                continue;
            }
            if (++i == line.size())
                throw ScriptError(number, "unterminated string");
            switch (line[i]) {
            case '"':
                word += '"';
                break;
            case '\\':
                word += '\\';
                break;
            case 't':
                word += '\t';
                break;
            case 'n':
                word += '\n';
                break;
            default:
                throw ScriptError(number, std::string("unknown escape \\") + line[i]);
            }
        }
        ++i;
        // Refuses "a"b, which would otherwise split into two words with no blank between them.
        if (i < line.size() && !IsBlank(line[i]))
            throw ScriptError(number, "a blank must follow a closing quote");
        words.push_back(std::move(word));
    }
}

} // namespace

std::vector<Action> ParseScript(std::string_view text) {
    std::vector<Action> actions;
    int number = 0;
    while (!text.empty()) {
        ++number;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line end gives npos: substr has then taken the rest, and removing
        // all of the text ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::vector<std::string> words = SplitLine(line, number);
        if (words.empty())
            continue;
        const VerbInfo* info = nullptr;
        for (const VerbInfo& v : kVerbs)
            if (words[0] == v.word)
                info = &v;
        if (!info)
            throw ScriptError(number, "unknown action '" + words[0] + "'");
        if (words.size() != info->arguments + 1)
            throw ScriptError(number, std::string("expected ") + info->usage);
        actions.push_back(
            {number,
             info->verb,
             words[0],
             {std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end())}});
    }
    return actions;
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\t':
            quoted += "\\t";
            break;
        case '\n':
            quoted += "\\n";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace script
