#pragma once
// A component with a place on a form.

#include "forms/Component.h"
#include "forms/Graphics.h"

#include <vector>

namespace forms {

class TForm;

// How a control docks in its parent's client area. alLeft: at the left edge of what the
// controls docked before it left free, at full height, keeping its own width; alClient: all
// that the left-docked controls leave.
enum class TAlign { alNone, alLeft, alClient };

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner) : TComponent(owner) {}
    ~TControl() override;

    std::string_view ClassName() const override { return "TControl"; }

    // Left and Top are relative to the parent's client area.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    // Every change of place and size comes here. A new size docks the children again; a docked
    // control that moves or changes size has its parent dock its controls again.
    virtual void SetBounds(int left, int top, int width, int height);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign v);
    // Where the children stand, in this control's own coordinates: all of it, unless a frame
    // takes part of it.
    virtual TRect ClientRect() const { return {0, 0, width_, height_}; }
    // Docks the visible children by their Align, in the order they were given this parent
    // (left-docked ones by their Left first).
    void AlignControls();

    bool Visible() const { return visible_; }
    // Virtual, so that a control that draws itself while a handler runs can show at once.
    virtual void SetVisible(bool v);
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
    void SetParentComponent(TComponent& holder) override;

private:
    void Detach();
    void RealignParent();

    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = TAlign::alNone;
    bool aligning_ = false;
    bool visible_ = true;
    bool enabled_ = true;
    int tabOrder_ = -1;
    TControl* parent_ = nullptr;
    std::vector<TControl*> controls_;
};

} // namespace forms
