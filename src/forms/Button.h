#pragma once

#include "forms/Control.h"
#include "forms/ModalResults.h"

#include <string>

namespace forms {

class TButton : public TControl {
public:
    explicit TButton(TComponent* owner) : TControl(owner) {}
    std::string_view ClassName() const override { return "TButton"; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int v) { modalResult_ = v; }
    bool Default() const { return default_; }
    void SetDefault(bool v) { default_ = v; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }

    TNotifyEvent OnClick;

    // Copies ModalResult into the button's form (when it stands on one), then runs OnClick.
    virtual void Click();

    bool ReadProperty(const PropertyReader& property) override;

private:
    std::string caption_;
    int modalResult_ = mrNone;
    bool default_ = false;
    bool cancel_ = false;
};

} // namespace forms
