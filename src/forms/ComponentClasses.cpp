/*
 * Maps class names to factories that create a component for a given owner. The table starts with
 * the library's own controls and grows through RegisterComponentClass. Lookup is exact, so the
 * case of a class name counts.
 */
#include "forms/ComponentClasses.h"

#include "forms/Button.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/Edit.h"
#include "forms/Label.h"
#include "forms/OpenDialog.h"
#include "forms/Panel.h"
#include "forms/SavePictureDialog.h"
#include "forms/StringGrid.h"
#include "forms/UpDown.h"

#include <map>

namespace forms {

namespace {

template <class T> ComponentFactory Make() {
    return [](TComponent* owner) -> TComponent* { return new T(owner); };
}

// Built on the first call, so a registration during another file's static initialisation finds the
// table ready. std::less<> lets find take a string_view without making a string.
std::map<std::string, ComponentFactory, std::less<>>& Registry() {
    static std::map<std::string, ComponentFactory, std::less<>> registry{
        {"TButton", Make<TButton>()},         {"TCheckBox", Make<TCheckBox>()},
        {"TComboBox", Make<TComboBox>()},     {"TEdit", Make<TEdit>()},
        {"TLabel", Make<TLabel>()},           {"TOpenDialog", Make<TOpenDialog>()},
        {"TPanel", Make<TPanel>()},           {"TSavePictureDialog", Make<TSavePictureDialog>()},
        {"TStringGrid", Make<TStringGrid>()}, {"TUpDown", Make<TUpDown>()},
    };
    return registry;
}

} // namespace

void RegisterComponentClass(const std::string& className, ComponentFactory factory) {
    // A second registration of a name replaces its factory, even a built-in one.
    Registry()[className] = std::move(factory);
}

const ComponentFactory* FindComponentClass(std::string_view className) {
    auto& registry = Registry();
    auto it = registry.find(className);
    // Map entries do not move, so the pointer stays valid when further classes are added.
    return it == registry.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentClassNames() {
    std::vector<std::string> names;
    for (const auto& entry : Registry())
        names.push_back(entry.first);
    return names;
}

} // namespace forms
