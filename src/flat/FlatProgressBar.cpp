/*
 * Keeps the position within the range and tells the presenter, if there is one, whether to draw
 * now or later.
 */
#include "flat/FlatProgressBar.h"

#include "forms/PropertyReader.h"

#include <algorithm>

namespace flat {

void TFlatProgressBar::DrawNow() {
    if (presenter_)
        presenter_->DrawNow(*this);
}

void TFlatProgressBar::Invalidate() {
    if (presenter_)
        presenter_->Invalidate(*this);
}

void TFlatProgressBar::SetMin(int v) {
    if (v == min_)
        return;
    // Set directly, since SetPosition would clamp to the old Min and draw at once. Raising Min
    // from 0 to 20 takes a position of 5 to 20.
    position_ = std::max(position_, v);
    min_ = v;
    Invalidate();
}

void TFlatProgressBar::SetMax(int v) {
    if (v == max_)
        return;
    position_ = std::min(position_, v);
    max_ = v;
    Invalidate();
}

void TFlatProgressBar::SetPosition(int v) {
    // Min is applied last and so wins: with Min 10 and Max 5, 7 becomes 10.
    v = std::max(std::min(v, max_), min_);
    if (v == position_)
        return;
    const bool larger = v > position_;
    position_ = v;
    if (larger)
        DrawNow();
    else
        Invalidate();
}

void TFlatProgressBar::SetVisible(bool v) {
    if (v == Visible())
        return;
    // Stored first, because the presenter draws the bar's current state.
    TControl::SetVisible(v);
    DrawNow();
}

bool TFlatProgressBar::ReadProperty(const forms::PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Min")
        SetMin(p.Int());
    else if (name == "Max")
        SetMax(p.Int());
    else if (name == "Position")
        SetPosition(p.Int());
    else
        return TControl::ReadProperty(p);
    return true;
}

} // namespace flat
