#pragma once
// One property of a form description as a component reads it: typed access to its value, the
// handler it names, and errors that carry the description's file and line.

#include "forms/DfmParser.h"

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

using HandlerTable = std::map<std::string, std::any, std::less<>>;

class PropertyReader {
public:
    PropertyReader(const dfm::Property& property, std::string_view file,
                   const HandlerTable& handlers)
        : property_(property), name_(property.name), file_(file), handlers_(handlers) {}

    // The name within the object being read: "Height" when a font reads "Title.Font.Height".
    std::string_view Name() const { return name_; }
    // The name as the description writes it, for messages.
    const std::string& FullName() const { return property_.name; }
    // The same property as the nested object OBJECT reads it ("Title" of "Title.Text.Strings"
    // reads "Text.Strings"); nothing when the property does not belong to that object.
    std::optional<PropertyReader> Nested(std::string_view object) const;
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
        Fail("unknown value '" + id + "' for " + FullName());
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
                Fail("unknown member '" + id + "' in " + FullName());
        }
        return result;
    }

    // The handler that the form registered under the identifier this property names.
    template <class Event> Event Handler() const {
        const std::any& handler = FindHandler(Identifier());
        if (const Event* h = std::any_cast<Event>(&handler))
            return *h;
        Fail("handler '" + Identifier() + "' does not fit " + FullName());
    }

    [[noreturn]] void Fail(const std::string& detail) const;

private:
    const std::any& FindHandler(const std::string& name) const;
    const dfm::Value& Expect(dfm::Value::Kind kind, const char* what) const;

    const dfm::Property& property_;
    std::string_view name_;
    std::string_view file_;
    const HandlerTable& handlers_;
};

// Reads the property into part, a persistent part of a component with a ReadProperty of its
// own (a chart's Title, a pen), when it belongs to the nested object of that name.
template <class Part>
bool ReadNested(Part& part, std::string_view object, const PropertyReader& property) {
    std::optional<PropertyReader> nested = property.Nested(object);
    return nested && part.ReadProperty(*nested);
}

} // namespace forms
