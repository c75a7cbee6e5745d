#pragma once
// The flat-style progress bar. It draws itself: a run that steps it processes no events, so a
// larger position, and showing or hiding it, reach the screen at once; a smaller position or a
// new range only marks the bar to be drawn when its window next repaints.

#include "forms/Control.h"

namespace flat {

class TFlatProgressBar;

// What puts a bar on screen; a back end gives one to each bar it presents.
class BarPresenter {
public:
    virtual ~BarPresenter() = default;
    // Draws the bar as it now is, shown or hidden, without waiting for the window's next repaint
    // and without running anything else.
    virtual void DrawNow(const TFlatProgressBar& bar) = 0;
    // Marks the bar to be drawn with the window's next repaint.
    virtual void Invalidate(const TFlatProgressBar& bar) = 0;
};

class TFlatProgressBar : public forms::TControl {
public:
    explicit TFlatProgressBar(forms::TComponent* owner) : TControl(owner) {}
    std::string_view ClassName() const override { return "TFlatProgressBar"; }

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // A new Min first raises a lower Position to it; a new Max first lowers a higher Position to
    // it. Either then marks the bar to be drawn.
    void SetMin(int v);
    void SetMax(int v);
    // Clamped to at most Max, then to at least Min. A larger position is drawn at once, a smaller
    // one only marks the bar.
    void SetPosition(int v);
    void SetVisible(bool v) override;

    // nullptr: nothing presents the bar.
    void SetPresenter(BarPresenter* presenter) { presenter_ = presenter; }

    bool ReadProperty(const forms::PropertyReader& property) override;

private:
    void DrawNow();
    void Invalidate();

    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    BarPresenter* presenter_ = nullptr;
};

} // namespace flat
