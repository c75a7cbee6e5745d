/*
 * A text label control: a caption, empty at first, and an auto-size flag, on by default, both set
 * from code or through ReadProperty; the setters only store the value.
 */
#pragma once

#include "forms/Control.h"

#include <string>

namespace forms {

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner) : TControl(owner) {}
    std::string_view ClassName() const override { return "TLabel"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { autoSize_ = v; }

    bool ReadProperty(const PropertyReader& property) override;

private:
    std::string caption_;
    bool autoSize_ = true;
};

} // namespace forms
