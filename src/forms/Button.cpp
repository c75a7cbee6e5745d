/*
 * Reads the Default and Cancel properties from a form description and hands other names on to
 * TModalButton.
 */
#include "forms/Button.h"

#include "forms/PropertyReader.h"

namespace forms {

bool TButton::ReadProperty(const PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Default")
        SetDefault(p.Bool());
    else if (name == "Cancel")
        SetCancel(p.Bool());
    else
        return TModalButton::ReadProperty(p);
    return true;
}

} // namespace forms
