#pragma once
// The flat-style edit: an edit drawn without a sunken frame, its face in ColorFlat until it has
// the focus, then in Color.

#include "forms/Edit.h"
#include "forms/Graphics.h"

namespace flat {

class TFlatEdit : public forms::TEdit {
public:
    explicit TFlatEdit(forms::TComponent* owner) : TEdit(owner) {}
    std::string_view ClassName() const override { return "TFlatEdit"; }

    // Its form's colour while ParentColor is set, else its own.
    forms::TColor Color() const;
    // Setting a colour of its own clears ParentColor, as the platform does.
    void SetColor(forms::TColor v);
    forms::TColor ColorFlat() const { return colorFlat_; }
    void SetColorFlat(forms::TColor v) { colorFlat_ = v; }
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool v) { parentColor_ = v; }

    bool ReadProperty(const forms::PropertyReader& property) override;

private:
    forms::TColor color_ = forms::clWindow;
    forms::TColor colorFlat_ = forms::clWindow;
    bool parentColor_ = false;
};

} // namespace flat
