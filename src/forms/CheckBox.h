#pragma once

#include "forms/Control.h"

#include <string>

namespace forms {

class TCheckBox : public TControl {
public:
    explicit TCheckBox(TComponent* owner) : TControl(owner) {}
    std::string_view ClassName() const override { return "TCheckBox"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }
    bool Checked() const { return checked_; }
    // A change of the tick runs OnClick, whether the user or code made it, as on the platform.
    void SetChecked(bool v);

    TNotifyEvent OnClick;

    // The user's click: ticks or unticks the box.
    void Toggle() { SetChecked(!checked_); }

    bool ReadProperty(const PropertyReader& property) override;

private:
    std::string caption_;
    bool checked_ = false;
};

} // namespace forms
