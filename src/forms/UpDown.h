#pragma once
// The up-down control: two arrows that step a position of its own, with no associated control.

#include "forms/Control.h"

#include <cstdint>

namespace forms {

enum class TUDOrientation { udHorizontal, udVertical };

class TUpDown : public TControl {
public:
    explicit TUpDown(TComponent* owner) : TControl(owner) {}
    std::string_view ClassName() const override { return "TUpDown"; }

    // Signed 16-bit values, as the platform keeps them: a value that does not fit keeps its low
    // 16 bits (70000 reads back as 4464).
    int Min() const { return min_; }
    void SetMin(int v) { min_ = static_cast<int16_t>(v); }
    int Max() const { return max_; }
    void SetMax(int v) { max_ = static_cast<int16_t>(v); }
    int Position() const { return position_; }
    void SetPosition(int v) { position_ = static_cast<int16_t>(v); }
    // With Wrap, a step past one end goes to the other end; without, the position stays.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }
    // Horizontal: the arrows point left and right; vertical: up and down.
    TUDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TUDOrientation v) { orientation_ = v; }

    // Runs after each move of the position: Button btNext when the new position is greater
    // than the previous one, btPrev when it is smaller.
    TUDClickEvent OnClick;

    // A click of one arrow: btNext is the right (up) arrow, which steps the position one
    // towards Max, btPrev the left (down) one, which steps it towards Min. OnClick runs only
    // when the position changed.
    void ClickArrow(TUDBtnType arrow);

    bool ReadProperty(const PropertyReader& property) override;

private:
    int16_t min_ = 0;
    int16_t max_ = 100;
    int16_t position_ = 0;
    bool wrap_ = false;
    TUDOrientation orientation_ = TUDOrientation::udVertical;
};

} // namespace forms
