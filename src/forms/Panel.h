#pragma once
// Panels: a framed area that holds other controls and docks in its parent.

#include "forms/Control.h"

#include <string>

namespace forms {

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// What a panel and the controls built on one (the chart) share: docking, bevels and colour.
class TCustomPanel : public TControl {
public:
    explicit TCustomPanel(TComponent* owner) : TControl(owner) {}
    std::string_view ClassName() const override { return "TCustomPanel"; }

    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut v);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut v);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int v);
    TColor Color() const { return color_; }
    void SetColor(TColor v) { color_ = v; }
    // The width of the frame that the bevels draw inside the edge.
    int FrameWidth() const;

    // Inside the bevels.
    TRect ClientRect() const override;
    bool AcceptsChildren() const override { return true; }
    bool ReadProperty(const PropertyReader& property) override;

private:
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    int bevelWidth_ = 1;
    TColor color_ = clBtnFace;
};

class TPanel : public TCustomPanel {
public:
    explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
    std::string_view ClassName() const override { return "TPanel"; }

    // Drawn in the middle, behind the panel's controls.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }

    bool ReadProperty(const PropertyReader& property) override;

private:
    std::string caption_;
};

} // namespace forms
