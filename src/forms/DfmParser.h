#pragma once
// Reads the object/end text form of a form description into a tree; binding is elsewhere.

#include "forms/FormDescription.h"

#include <cstdint>
#include <string>
#include <vector>

namespace forms::dfm {

struct Value {
    enum class Kind { Integer, Float, String, Identifier, Set, List };
    Kind kind = Kind::Integer;
    int64_t integer = 0;
    double real = 0;
    std::string text;         // String: the decoded UTF-8 text; Identifier: the name
    std::vector<Value> items; // Set: identifiers; List: the listed values
};

struct Property {
    std::string name; // dotted where the description says so: "Font.Height"
    Value value;
    int line = 0;
};

struct Object {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<Property> properties;
    std::vector<Object> children;
};

// Throws EFormDescriptionError naming the description's file and the line at fault.
Object Parse(const FormDescription& description);

} // namespace forms::dfm
