#include "forms/Button.h"

#include "forms/Form.h"
#include "forms/PropertyReader.h"

namespace forms {

void TButton::Click() {
    if (TForm* form = ParentForm())
        form->SetModalResult(modalResult_);
    if (OnClick)
        OnClick(this);
}

bool TButton::ReadProperty(const PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Caption")
        SetCaption(p.String());
    else if (name == "ModalResult")
        SetModalResult(p.Int());
    else if (name == "Default")
        SetDefault(p.Bool());
    else if (name == "Cancel")
        SetCancel(p.Bool());
    else if (name == "OnClick")
        OnClick = p.Handler<TNotifyEvent>();
    else
        return TControl::ReadProperty(p);
    return true;
}

} // namespace forms
