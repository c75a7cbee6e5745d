#pragma once
// The one place that says what `dump` writes of each component class: a new control is one entry
// here.

#include <functional>
#include <map>
#include <string>

namespace forms {
class TComponent;
}

namespace script {

using DumpText = std::function<std::string(const forms::TComponent&)>;

// Every component class a script can dump, by class name; forms are dumped apart, whatever their
// class.
const std::map<std::string, DumpText, std::less<>>& DumpTexts();

} // namespace script
