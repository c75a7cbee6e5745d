#pragma once
// A component with a place on a form.

#include "forms/Component.h"

#include <vector>

namespace forms {

class TForm;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner) : TComponent(owner) {}
    ~TControl() override;

    std::string_view ClassName() const override { return "TControl"; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { left_ = v; }
    void SetTop(int v) { top_ = v; }
    virtual void SetWidth(int v) { width_ = v; }
    virtual void SetHeight(int v) { height_ = v; }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    // Virtual, so that a control that draws itself while a handler runs can show at once.
    virtual void SetVisible(bool v) { visible_ = v; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int v) { tabOrder_ = v; }

    // The control that holds this one on screen (the form for a top-level control).
    TControl* Parent() const { return parent_; }
    void SetParent(TControl* parent);
    // The controls whose parent this is, in the order they were given it.
    const std::vector<TControl*>& Controls() const { return controls_; }
    // The form this control stands on: the last of its parents, else its owner if a form.
    TForm* ParentForm() const;

    bool ReadProperty(const PropertyReader& property) override;

private:
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    int tabOrder_ = -1;
    TControl* parent_ = nullptr;
    std::vector<TControl*> controls_;
};

} // namespace forms
