/*
 * Reads a label's Caption and AutoSize from a form description and leaves every other property to
 * TControl.
 */
#include "forms/Label.h"

#include "forms/PropertyReader.h"

namespace forms {

bool TLabel::ReadProperty(const PropertyReader& p) {
    if (p.Name() == "Caption")
        SetCaption(p.String());
    else if (p.Name() == "AutoSize")
        SetAutoSize(p.Bool());
    else
        return TControl::ReadProperty(p);
    return true;
}

} // namespace forms
