/*
 * Turns a parsed property value into the type a component asks for, or throws an error with the
 * file and line. The typed getters go through Expect, which checks the kind of value before its
 * field is read. Nested narrows the name for a part of a component, and FindHandler looks up the
 * table behind Handler. A reader only refers to the property, file name and handler table, so
 * these must outlive it.
 */
#include "forms/PropertyReader.h"

#include "forms/DescriptionError.h"

#include <cstdint>
#include <limits>

namespace forms {

using Kind = dfm::Value::Kind;

void PropertyReader::Fail(const std::string& detail) const {
    throw EFormDescriptionError(std::string(file_), property_.line, detail);
}

const dfm::Value& PropertyReader::Expect(Kind kind, const char* what) const {
    if (property_.value.kind != kind)
        Fail(FullName() + " takes " + what);
    return property_.value;
}

int32_t PropertyReader::Int() const {
    int64_t v = Expect(Kind::Integer, "an integer").integer;
    // The value is parsed as 64 bits; checking before the cast rejects 2147483648 instead of
    // wrapping it.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        Fail(FullName() + " out of range");
    return static_cast<int32_t>(v);
}

double PropertyReader::Float() const {
    // A whole number such as 3 arrives as an Integer, so it is accepted here before Expect insists
    // on a Float.
    if (property_.value.kind == Kind::Integer)
        return static_cast<double>(property_.value.integer);
    return Expect(Kind::Float, "a number").real;
}

bool PropertyReader::Bool() const {
    const std::string& id = Expect(Kind::Identifier, "True or False").text;
    if (id == "True")
        return true;
    if (id != "False")
        Fail(FullName() + " takes True or False");
    return false;
}

std::string PropertyReader::String() const {
    return Expect(Kind::String, "a string").text;
}

const std::string& PropertyReader::Identifier() const {
    return Expect(Kind::Identifier, "an identifier").text;
}

std::vector<std::string> PropertyReader::Identifiers() const {
    std::vector<std::string> members;
    for (const dfm::Value& item : Expect(Kind::Set, "a set").items)
        members.push_back(item.text);
    return members;
}

std::vector<std::string> PropertyReader::Strings() const {
    std::vector<std::string> strings;
    for (const dfm::Value& item : Expect(Kind::List, "a list of strings").items) {
        if (item.kind != Kind::String)
            Fail(FullName() + " takes a list of strings");
        strings.push_back(item.text);
    }
    return strings;
}

std::optional<PropertyReader> PropertyReader::Nested(std::string_view object) const {
    // The length test comes first: it keeps the index below in range and refuses "Title." with
    // nothing after the dot. The dot test keeps "Titles.Text" from matching "Title".
    if (name_.size() <= object.size() + 1 || !name_.starts_with(object) ||
        name_[object.size()] != '.')
        return std::nullopt;
    // The copy still refers to the whole property, so its errors show the full name.
    PropertyReader nested(*this);
    nested.name_.remove_prefix(object.size() + 1);
    return nested;
}

const std::any& PropertyReader::FindHandler(const std::string& name) const {
    auto it = handlers_.find(name);
    if (it == handlers_.end())
        Fail("unknown handler '" + name + "' for " + FullName());
    return it->second;
}

} // namespace forms
