#pragma once
// The classes that a form description may create, by name. The form library's own controls
// are always known; other libraries register theirs before their forms load.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class TComponent;

using ComponentFactory = std::function<TComponent*(TComponent* owner)>;

void RegisterComponentClass(const std::string& className, ComponentFactory factory);
template <class T> void RegisterComponentClass(const std::string& className) {
    RegisterComponentClass(className, [](TComponent* owner) { return new T(owner); });
}
// nullptr when the class is unknown.
const ComponentFactory* FindComponentClass(std::string_view className);
// Every class known now, in name order.
std::vector<std::string> ComponentClassNames();

} // namespace forms
