/*
 * Turns the text of a form description into a tree of objects by recursive descent, in one pass.
 * ParseRoot reads the outer object; ParseObject calls itself for nested objects and ParseProperty
 * for the rest; ParseValue picks a reader by the value's first character. They share pos_ and
 * line_, and line breaks are passed only in SkipBlanks, which keeps the two in step. The first
 * error ends the parse with an EFormDescriptionError at the current line.
 */
#include "forms/DfmParser.h"

#include "forms/DescriptionError.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace forms::dfm {

namespace {

constexpr int kMaxDepth = 64; // deeper nesting is no form, and must not exhaust the stack

bool IsIdentStart(char c) {
    // The character functions of the C library need the value of an unsigned char; a negative char
    // would be undefined behaviour.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
    return IsIdentStart(c) || std::isdigit(static_cast<unsigned char>(c));
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Keywords match in any letter case, so "Object" and "END" work too.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Example: 0xE9 takes the second branch and gives the bytes 0xC3 0xA9. CharacterCode has ruled out
// surrogates and codes beyond 0x10FFFF before calling.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at the start of s, 0 when it is not one.
size_t Utf8SequenceLength(std::string_view s) {
    // Byte 0 is read without a test, so s must not be empty; QuotedRun checks for the end of the
    // text first.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b = byte(0);
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong ones,
    // and those above 0xF4 lie beyond Unicode. All of them give 0.
    size_t n = b < 0x80                 ? 1
               : b >= 0xC2 && b <= 0xDF ? 2
               : b >= 0xE0 && b <= 0xEF ? 3
               : b >= 0xF0 && b <= 0xF4 ? 4
                                        : 0;
    if (n == 0 || n > s.size())
        return 0;
    for (size_t i = 1; i < n; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    // Reading byte 1 is within bounds: these four lead bytes need three or four bytes, and the
    // length was tested above.
    if ((b == 0xE0 && byte(1) < 0xA0) || (b == 0xED && byte(1) > 0x9F) ||
        (b == 0xF0 && byte(1) < 0x90) || (b == 0xF4 && byte(1) > 0x8F))
        return 0; // overlong, surrogate or beyond U+10FFFF
    return n;
}

// Keeps views of the description, not copies, so the description must live as long as the parser.
// Between tokens pos_ is the next unread character and line_ the line it stands on.
class Parser {
public:
    explicit Parser(const FormDescription& d) : file_(d.FileName), text_(d.Text) {}

    Object ParseRoot() {
        SkipBlanks();
        Object root = ParseObject(0);
        SkipBlanks();
        // Only blanks may follow the outer object, so a second root object is an error.
        if (pos_ < text_.size())
            Fail("text after the last 'end'");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& detail) const {
        throw EFormDescriptionError(std::string(file_), line_, detail);
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(size_t ahead = 0) const {
        // Looking past the end gives '\0', which matches no token, so callers can look ahead
        // without testing the bounds.
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }

    void SkipBlanks() {
        while (!AtEnd()) {
            char c = text_[pos_];
            if (c == '\n')
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++pos_;
        }
    }

    // An identifier, dotted parts included when allowed ("Font.Height").
    std::string Identifier(bool dotted, const char* what) {
        SkipBlanks();
        if (!IsIdentStart(Peek()))
            Fail(std::string("expected ") + what);
        size_t start = pos_;
        for (;;) {
            while (IsIdentChar(Peek()))
                ++pos_;
            // A dot is taken only when another part follows it; a trailing dot is left unread for
            // the caller to trip over.
            if (!(dotted && Peek() == '.' && IsIdentStart(Peek(1))))
                break;
            ++pos_;
        }
        return std::string(text_.substr(start, pos_ - start));
    }

    void Expect(char c, const char* what) {
        SkipBlanks();
        if (Peek() != c)
            Fail(std::string("expected ") + what);
        ++pos_;
    }

    // Skips blanks but does not consume the word: the caller adds its length to pos_ to do so. The
    // result is empty when the next character cannot be part of a word.
    std::string PeekWord() {
        SkipBlanks();
        size_t end = pos_;
        while (end < text_.size() && IsIdentChar(text_[end]))
            ++end;
        return std::string(text_.substr(pos_, end - pos_));
    }

    Object ParseObject(int depth) {
        // The root has depth 0, so 65 levels pass and the next one fails.
        if (depth > kMaxDepth)
            Fail("objects nested too deeply");
        Object object;
        std::string keyword = PeekWord();
        if (SameWord(keyword, "inherited") || SameWord(keyword, "inline"))
            Fail("'" + keyword + "' objects are not supported");
        if (!SameWord(keyword, "object"))
            Fail("expected 'object'");
        // PeekWord has skipped the blanks, so this is the line of the keyword itself.
        object.line = line_;
        pos_ += keyword.size();
        object.name = Identifier(false, "the object's name");
        Expect(':', "':' and the class name after the object's name");
        object.className = Identifier(false, "a class name");
        for (;;) {
            if (AtEndOfText())
                Fail("missing 'end' of object " + object.name);
            std::string word = PeekWord();
            if (SameWord(word, "end")) {
                pos_ += word.size();
                return object;
            }
            // "inherited" and "inline" go to ParseObject too, only to get its message that they
            // are not supported; as properties they would fail with a misleading one.
            if (SameWord(word, "object") || SameWord(word, "inherited") || SameWord(word, "inline"))
                object.children.push_back(ParseObject(depth + 1));
            else
                object.properties.push_back(ParseProperty());
        }
    }

    bool AtEndOfText() {
        SkipBlanks();
        return AtEnd();
    }

    Property ParseProperty() {
        Property property;
        property.name = Identifier(true, "a property name, an object or 'end'");
        // Taken before the value is read, so an error in a list over several lines is reported at
        // the property's name.
        property.line = line_;
        Expect('=', "'=' after " + property.name);
        // Line breaks are not skipped here, as the value must begin on the line of the "=".
        // Otherwise a property with nothing after its "=" would take the next line's property name
        // as its value.
        while (Peek() == ' ' || Peek() == '\t')
            ++pos_;
        if (AtEnd() || Peek() == '\n' || Peek() == '\r')
            Fail("expected a value after " + property.name + " =");
        property.value = ParseValue();
        return property;
    }

    void Expect(char c, const std::string& what) { Expect(c, what.c_str()); }

    Value ParseValue() {
        SkipBlanks();
        char c = Peek();
        if (c == '\'' || c == '#')
            return StringValue();
        if (c == '-' || c == '+' || c == '$' || IsDigit(c))
            return Number();
        // Words such as True come out as plain identifiers; the parser gives them no meaning.
        if (IsIdentStart(c))
            return Value{Value::Kind::Identifier, 0, 0, Identifier(true, "a value"), {}};
        if (c == '[')
            return SetValue();
        if (c == '(')
            return ListValue();
        if (c == '{')
            Fail("binary property data is not supported");
        if (c == '<')
            Fail("collection properties are not supported");
        Fail("expected a value");
    }

    Value Number() {
        // The sign is consumed here and applied at the end, since from_chars accepts no "+" and
        // the digits are collected without it.
        bool negative = Peek() == '-';
        if (Peek() == '-' || Peek() == '+')
            ++pos_;
        Value v;
        if (Peek() == '$') {
            ++pos_;
            size_t start = pos_;
            while (std::isxdigit(static_cast<unsigned char>(Peek())))
                ++pos_;
            // Read in 64 bits, so that $100000000 is seen to be too large instead of being cut to
            // 0.
            uint64_t bits = 0;
            auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, bits, 16);
            if (start == pos_ || ec != std::errc() || bits > 0xFFFFFFFFu)
                Fail("bad hexadecimal number");
            // 32 hexadecimal bits are a 32-bit pattern, as the platform writes colours.
            v.integer = static_cast<int32_t>(static_cast<uint32_t>(bits));
            // The pattern is already signed here: $FFFFFFFF has become -1, and -$FFFFFFFF
            // therefore gives 1.
            v.integer = negative ? -v.integer : v.integer;
            EndOfNumber();
            return v;
        }
        size_t start = pos_;
        while (IsDigit(Peek()))
            ++pos_;
        if (start == pos_)
            Fail("expected digits");
        bool real = false;
        // The dot belongs to the number only when a digit follows. In "1." it stays unread and
        // EndOfNumber rejects it.
        if (Peek() == '.' && IsDigit(Peek(1))) {
            real = true;
            for (++pos_; IsDigit(Peek());)
                ++pos_;
        }
        // An exponent needs at least one digit, after an optional sign. "1e-5" is read whole,
        // whereas "1e" leaves the letter for EndOfNumber to reject.
        if ((Peek() == 'e' || Peek() == 'E') &&
            (IsDigit(Peek(1)) || ((Peek(1) == '-' || Peek(1) == '+') && IsDigit(Peek(2))))) {
            real = true;
            // Passes the letter and the sign or first digit in one step.
            for (pos_ += 2; IsDigit(Peek());)
                ++pos_;
        }
        std::string digits(text_.substr(start, pos_ - start));
        EndOfNumber();
        // A fraction or an exponent makes the value a Float, so 2e3 is one although it is whole.
        if (real) {
            v.kind = Value::Kind::Float;
            // from_chars reads "." as the decimal point whatever the process locale says.
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v.real);
            if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(v.real))
                Fail("number out of range");
            v.real = negative ? -v.real : v.real;
            return v;
        }
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v.integer);
        if (ec != std::errc())
            Fail("number out of range");
        v.integer = negative ? -v.integer : v.integer;
        return v;
    }

    void EndOfNumber() {
        // Catches what sticks to the digits, as in "12abc" or "1.2.3", which would otherwise be
        // read as the start of the next token.
        if (IsIdentChar(Peek()) || Peek() == '.')
            Fail("bad number");
    }

    // Quoted runs and #NNN codes, side by side or joined by "+", also across lines.
    Value StringValue() {
        Value v{Value::Kind::String, 0, 0, {}, {}};
        for (;;) {
            if (Peek() == '\'')
                QuotedRun(v.text);
            else if (Peek() == '#')
                CharacterCode(v.text);
            else
                break;
            // Looks past blanks for a "+" and goes back when there is none. The next turn then
            // sees the blank and stops, so two strings on separate lines of a list stay two items.
            // Runs that touch need no "+": 'a'#13'b' is one string of three characters.
            size_t save = pos_;
            int saveLine = line_;
            SkipBlanks();
            if (Peek() == '+') {
                ++pos_;
                SkipBlanks();
                if (Peek() != '\'' && Peek() != '#')
                    Fail("expected a string after '+'");
            } else {
                pos_ = save;
                line_ = saveLine;
            }
        }
        return v;
    }

    void QuotedRun(std::string& out) {
        ++pos_;
        for (;;) {
            // A string cannot run over a line break; a longer one has to be joined with "+".
            if (AtEnd() || Peek() == '\n' || Peek() == '\r')
                Fail("unterminated string");
            // A doubled quote stands for one: 'It''s' gives It's. A single quote ends the run.
            if (Peek() == '\'') {
                if (Peek(1) != '\'') {
                    ++pos_;
                    return;
                }
                out += '\'';
                pos_ += 2;
                continue;
            }
            // Whole sequences are copied, so the text holds well-formed UTF-8 only.
            size_t n = Utf8SequenceLength(text_.substr(pos_));
            if (n == 0)
                Fail("a string that is not UTF-8");
            out.append(text_.substr(pos_, n));
            pos_ += n;
        }
    }

    void CharacterCode(std::string& out) {
        ++pos_;
        // The digits are decimal unless "$" comes first: #13 and #$0D are the same character. The
        // code is a Unicode code point, not a byte.
        int base = 10;
        if (Peek() == '$') {
            base = 16;
            ++pos_;
        }
        size_t start = pos_;
        while (base == 16 ? std::isxdigit(static_cast<unsigned char>(Peek())) != 0
                          : IsDigit(Peek()))
            ++pos_;
        uint32_t code = 0;
        auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + pos_, code, base);
        // No digits, an overflow, a code beyond Unicode and a surrogate all fail, as none has a
        // UTF-8 form.
        if (start == pos_ || ec != std::errc() || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            Fail("bad character code");
        AppendUtf8(out, code);
    }

    Value SetValue() {
        Value v{Value::Kind::Set, 0, 0, {}, {}};
        ++pos_;
        SkipBlanks();
        // The empty set is handled apart because the loop insists on a member after "[" and after
        // each comma, so "[a,]" fails.
        if (Peek() == ']') {
            ++pos_;
            return v;
        }
        for (;;) {
            v.items.push_back(
                Value{Value::Kind::Identifier, 0, 0, Identifier(false, "a set member"), {}});
            SkipBlanks();
            if (Peek() == ']') {
                ++pos_;
                return v;
            }
            Expect(',', "',' or ']' in a set");
        }
    }

    Value ListValue() {
        Value v{Value::Kind::List, 0, 0, {}, {}};
        ++pos_;
        for (;;) {
            // Blanks and line breaks alone separate the items; a comma fails in ParseValue.
            if (AtEndOfText())
                Fail("missing ')' of a list");
            if (Peek() == ')') {
                ++pos_;
                return v;
            }
            // Refusing nested lists also keeps ParseValue and ListValue from calling each other
            // deeper than one level.
            if (Peek() == '(' || Peek() == '[')
                Fail("a list holds strings, numbers and identifiers only");
            v.items.push_back(ParseValue());
        }
    }

    std::string_view file_;
    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

Object Parse(const FormDescription& description) {
    return Parser(description).ParseRoot();
}

} // namespace forms::dfm
