#include "forms/Control.h"

#include "forms/Form.h"
#include "forms/PropertyReader.h"

#include <algorithm>

namespace forms {

TControl::~TControl() {
    SetParent(nullptr);
    // The children may outlive this part of their parent while the owner destroys them.
    for (TControl* child : controls_)
        child->parent_ = nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    SetLeft(left);
    SetTop(top);
    SetWidth(width);
    SetHeight(height);
}

void TControl::SetParent(TControl* parent) {
    if (parent == parent_)
        return;
    if (parent_) {
        auto& siblings = parent_->controls_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_)
        parent_->controls_.push_back(this);
}

TForm* TControl::ParentForm() const {
    const TControl* top = this;
    while (top->parent_)
        top = top->parent_;
    if (top != this || dynamic_cast<const TForm*>(this))
        return dynamic_cast<TForm*>(const_cast<TControl*>(top));
    return dynamic_cast<TForm*>(Owner());
}

bool TControl::ReadProperty(const PropertyReader& p) {
    const std::string& name = p.Name();
    if (name == "Left")
        SetLeft(p.Int());
    else if (name == "Top")
        SetTop(p.Int());
    else if (name == "Width")
        SetWidth(p.Int());
    else if (name == "Height")
        SetHeight(p.Int());
    else if (name == "Visible")
        SetVisible(p.Bool());
    else if (name == "Enabled")
        SetEnabled(p.Bool());
    else if (name == "TabOrder")
        SetTabOrder(p.Int());
    else
        return TComponent::ReadProperty(p);
    return true;
}

} // namespace forms
