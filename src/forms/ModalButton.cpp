/*
 * Passes a button's modal result to its form on a click and reads the button's properties from a
 * form description.
 */
#include "forms/ModalButton.h"

#include "forms/Form.h"
#include "forms/PropertyReader.h"

namespace forms {

void TModalButton::Click() {
    // The result is set before OnClick runs, so the handler can still change it on the form.
    if (TForm* form = ParentForm())
        form->SetModalResult(modalResult_);
    if (OnClick)
        OnClick(this);
}

bool TModalButton::ReadProperty(const PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Caption")
        SetCaption(p.String());
    else if (name == "ModalResult")
        SetModalResult(p.Int());
    else if (name == "OnClick")
        OnClick = p.Handler<TNotifyEvent>();
    else
        return TControl::ReadProperty(p);
    return true;
}

} // namespace forms
