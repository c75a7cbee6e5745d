#pragma once
// The flat-style push button: drawn flat, clicked like any push button (its ModalResult goes
// into its form before its OnClick runs).

#include "forms/ModalButton.h"

namespace flat {

class TFlatButton : public forms::TModalButton {
public:
    explicit TFlatButton(forms::TComponent* owner) : TModalButton(owner) {}
    std::string_view ClassName() const override { return "TFlatButton"; }
};

} // namespace flat
