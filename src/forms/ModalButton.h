#pragma once
// What every push button shares, whichever control set it comes from: a caption, a modal result
// and the click rule that the dialogs rely on.

#include "forms/Control.h"
#include "forms/ModalResults.h"

#include <string>

namespace forms {

class TModalButton : public TControl {
public:
    explicit TModalButton(TComponent* owner) : TControl(owner) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string v) { caption_ = std::move(v); }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int v) { modalResult_ = v; }

    TNotifyEvent OnClick;

    // Copies ModalResult into the button's form (when it stands on one), then runs OnClick: so
    // an OK button's dialog closes once its handler has run, whatever the handler did.
    virtual void Click();

    bool ReadProperty(const PropertyReader& property) override;

private:
    std::string caption_;
    int modalResult_ = mrNone;
};

} // namespace forms
