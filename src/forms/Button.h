/*
 * A modal button with two more flags, Default and Cancel. It only stores them; ReadProperty sets
 * them from a form description and leaves the rest to TModalButton.
 */
#pragma once

#include "forms/ModalButton.h"

namespace forms {

class TButton : public TModalButton {
public:
    explicit TButton(TComponent* owner) : TModalButton(owner) {}
    std::string_view ClassName() const override { return "TButton"; }

    bool Default() const { return default_; }
    void SetDefault(bool v) { default_ = v; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }

    bool ReadProperty(const PropertyReader& property) override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace forms
