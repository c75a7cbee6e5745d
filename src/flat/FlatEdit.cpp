/*
 * Chooses the edit's colour between its own and its form's, and reads both settings from a
 * description.
 */
#include "flat/FlatEdit.h"

#include "forms/Form.h"
#include "forms/GraphicsProperties.h"
#include "forms/PropertyReader.h"

namespace flat {

forms::TColor TFlatEdit::Color() const {
    // Without a form, the edit's own colour serves even while ParentColor is set.
    if (parentColor_)
        if (const forms::TForm* form = ParentForm())
            return form->Color();
    return color_;
}

void TFlatEdit::SetColor(forms::TColor v) {
    color_ = v;
    parentColor_ = false;
}

// Color clears ParentColor, so of the two the later one decides.
bool TFlatEdit::ReadProperty(const forms::PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Color")
        SetColor(forms::ReadColor(p));
    else if (name == "ColorFlat")
        SetColorFlat(forms::ReadColor(p));
    else if (name == "ParentColor")
        SetParentColor(p.Bool());
    else
        return TEdit::ReadProperty(p);
    return true;
}

} // namespace flat
