#pragma once
// One property of a form description as a component reads it: typed access to its value, the
// handler it names, and errors that carry the description's file and line.

#include "forms/DfmParser.h"

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace forms {

using HandlerTable = std::map<std::string, std::any, std::less<>>;

class PropertyReader {
public:
    PropertyReader(const dfm::Property& property, std::string_view file,
                   const HandlerTable& handlers)
        : property_(property), file_(file), handlers_(handlers) {}

    const std::string& Name() const { return property_.name; }
    int Line() const { return property_.line; }
    const dfm::Value& Value() const { return property_.value; }

    int32_t Int() const;        // an integer within 32 bits
    double Float() const;       // an integer or a floating-point number
    bool Bool() const;          // True or False
    std::string String() const; // a quoted string
    const std::string& Identifier() const;
    std::vector<std::string> Identifiers() const; // a set: [a, b]
    std::vector<std::string> Strings() const;     // a string list: ('a' 'b')

    // An identifier out of a fixed table, e.g. {{"bsSingle", bsSingle}, ...}.
    template <class E> E Enum(std::initializer_list<std::pair<const char*, E>> table) const {
        const std::string& id = Identifier();
        for (const auto& [name, value] : table)
            if (id == name)
                return value;
        Fail("unknown value '" + id + "' for " + Name());
    }
    // A set whose members come out of a fixed table.
    template <class SetType, class E>
    SetType SetOf(std::initializer_list<std::pair<const char*, E>> table) const {
        SetType result;
        for (const std::string& id : Identifiers()) {
            bool found = false;
            for (const auto& [name, value] : table)
                if (id == name) {
                    result.Include(value);
                    found = true;
                }
            if (!found)
                Fail("unknown member '" + id + "' in " + Name());
        }
        return result;
    }

    // The handler that the form registered under the identifier this property names.
    template <class Event> Event Handler() const {
        const std::any& handler = FindHandler(Identifier());
        if (const Event* h = std::any_cast<Event>(&handler))
            return *h;
        Fail("handler '" + Identifier() + "' does not fit " + Name());
    }

    [[noreturn]] void Fail(const std::string& detail) const;

private:
    const std::any& FindHandler(const std::string& name) const;
    const dfm::Value& Expect(dfm::Value::Kind kind, const char* what) const;

    const dfm::Property& property_;
    std::string_view file_;
    const HandlerTable& handlers_;
};

} // namespace forms
