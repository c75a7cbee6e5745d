/*
 * Keeps controls in a tree of parents, separate from ownership, and docks children in their
 * parent's client area. Changes of bounds, alignment, visibility or parent lead to AlignControls,
 * which places children through SetBounds; that calls back into the parent, where aligning_ ends
 * the loop. A control's parent_ and its entry in the parent's controls_ change together.
 */
#include "forms/Control.h"

#include "forms/Form.h"
#include "forms/PropertyReader.h"

#include <algorithm>
#include <cstdint>

namespace forms {

TControl::~TControl() {
    // A parent that is on its way out has let go of its children already, so one that is
    // still here is whole, and docks the rest again.
    TControl* parent = parent_;
    // Clears parent_, which is why it was copied first, and keeps the docking below from placing
    // this control.
    Detach();
    if (parent && align_ != TAlign::alNone)
        parent->AlignControls();
    // The children may outlive this part of their parent while the owner destroys them.
    for (TControl* child : controls_)
        child->parent_ = nullptr;
}

void TControl::Detach() {
    if (!parent_)
        return;
    auto& siblings = parent_->controls_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const bool resized = width != width_ || height != height_;
    const bool moved = left != left_ || top != top_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // The children dock to the new size first, then the parent is asked. While the parent itself
    // is placing this control, that second request returns at once.
    if (resized)
        AlignControls();
    if (resized || moved)
        RealignParent();
}

void TControl::SetAlign(TAlign v) {
    if (v == align_)
        return;
    align_ = v;
    // RealignParent would not do here: a control that has just become alNone must still give its
    // space back to the others.
    if (parent_)
        parent_->AlignControls();
}

void TControl::SetVisible(bool v) {
    if (v == visible_)
        return;
    visible_ = v;
    RealignParent();
}

void TControl::RealignParent() {
    if (align_ != TAlign::alNone && parent_)
        parent_->AlignControls();
}

void TControl::AlignControls() {
    if (aligning_)
        return; // a child that this run places asks again: this run places them all
    aligning_ = true;
    const TRect client = ClientRect();
    // In 64 bits: the widths of a description may add up beyond int.
    const int64_t right = int64_t{client.Left} + std::max(client.Width, 0);
    const int height = std::max(client.Height, 0);
    // The left edge of what is still free. In a client area 300 wide, left-docked widths of 100
    // and 50 land at 0 and 100, free ends at 150, and an alClient child gets Left 150 and Width
    // 150.
    int64_t free = client.Left;
    auto place = [](int64_t v) {
        return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    std::vector<TControl*> left;
    for (TControl* child : controls_)
        if (child->visible_ && child->align_ == TAlign::alLeft)
            left.push_back(child);
    // A stable sort, so that controls with the same Left keep the order in which they got this
    // parent.
    std::stable_sort(left.begin(), left.end(),
                     [](const TControl* a, const TControl* b) { return a->left_ < b->left_; });
    for (TControl* child : left) {
        child->SetBounds(place(free), client.Top, child->width_, height);
        free += child->width_;
    }
    // Several alClient children all get the same area. Its width is 0 once the left-docked ones
    // have used up the room.
    for (TControl* child : controls_)
        if (child->visible_ && child->align_ == TAlign::alClient)
            child->SetBounds(place(free), client.Top, place(std::max<int64_t>(right - free, 0)),
                             height);
    aligning_ = false;
}

void TControl::SetParent(TControl* parent) {
    if (parent == parent_)
        return;
    TControl* old = parent_;
    Detach();
    parent_ = parent;
    if (parent_)
        parent_->controls_.push_back(this);
    // Both parents dock again: the old one closes the gap, the new one makes room.
    if (align_ != TAlign::alNone) {
        if (old)
            old->AlignControls();
        RealignParent();
    }
}

TForm* TControl::ParentForm() const {
    const TControl* top = this;
    while (top->parent_)
        top = top->parent_;
    // A chain of parents that ends in no form gives nullptr without trying the owner. The owner
    // counts only for a control that has no parent and is no form itself.
    if (top != this || dynamic_cast<const TForm*>(this))
        return dynamic_cast<TForm*>(const_cast<TControl*>(top));
    return dynamic_cast<TForm*>(Owner());
}

void TControl::SetParentComponent(TComponent& holder) {
    // A holder that is no control is passed over, and the parent stays as it was.
    if (auto* parent = dynamic_cast<TControl*>(&holder))
        SetParent(parent);
}

bool TControl::ReadProperty(const PropertyReader& p) {
    std::string_view name = p.Name();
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
