/*
 * Takes the Text property from a form description and leaves other names to TControl.
 */
#include "forms/Edit.h"

#include "forms/PropertyReader.h"

namespace forms {

bool TEdit::ReadProperty(const PropertyReader& p) {
    if (p.Name() == "Text")
        SetText(p.String());
    else
        return TControl::ReadProperty(p);
    return true;
}

} // namespace forms
