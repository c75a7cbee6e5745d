/*
 * An edit control reduced to its stored text: one string, set by callers or from the form
 * description, with no drawing or input handling here.
 */
#pragma once

#include "forms/Control.h"

#include <string>

namespace forms {

class TEdit : public TControl {
public:
    explicit TEdit(TComponent* owner) : TControl(owner) {}
    std::string_view ClassName() const override { return "TEdit"; }

    const std::string& Text() const { return text_; }
    void SetText(std::string v) { text_ = std::move(v); }

    bool ReadProperty(const PropertyReader& property) override;

private:
    std::string text_;
};

} // namespace forms
