/*
 * Steps the position of an up-down control for each arrow click and reads its properties. Min, Max
 * and Position are stored independently, so the position may lie outside the range until a click
 * brings it back.
 */
#include "forms/UpDown.h"

#include "forms/PropertyReader.h"

namespace forms {

void TUpDown::ClickArrow(TUDBtnType arrow) {
    const int toward = arrow == TUDBtnType::btNext ? max_ : min_;
    const int from = arrow == TUDBtnType::btNext ? min_ : max_;
    // A Max below Min turns the arrows round, as the platform's control does.
    const int step = toward >= from ? 1 : -1;
    const int old = position_;
    int next = old + step;
    // With a range of 0 to 100 and btNext, 100 wraps to 0 or stays; 120 goes to 0 with Wrap,
    // otherwise to 100.
    if ((toward - old) * step <= 0) // at the end it steps towards, or beyond it
        next = wrap_ ? from : toward;
    if (next == old)
        return;
    // Stored before OnClick, so the handler reads the new position.
    position_ = static_cast<int16_t>(next);
    if (OnClick)
        OnClick(this, next > old ? TUDBtnType::btNext : TUDBtnType::btPrev);
}

bool TUpDown::ReadProperty(const PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Min")
        SetMin(p.Int());
    else if (name == "Max")
        SetMax(p.Int());
    else if (name == "Position")
        SetPosition(p.Int());
    else if (name == "Wrap")
        SetWrap(p.Bool());
    else if (name == "Orientation")
        SetOrientation(p.Enum<TUDOrientation>({{"udHorizontal", TUDOrientation::udHorizontal},
                                               {"udVertical", TUDOrientation::udVertical}}));
    else if (name == "OnClick")
        OnClick = p.Handler<TUDClickEvent>();
    else
        return TControl::ReadProperty(p);
    return true;
}

} // namespace forms
