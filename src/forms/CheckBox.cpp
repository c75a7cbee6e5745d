/*
 * Runs OnClick when the tick of a check box changes through SetChecked, which Toggle uses too;
 * ReadProperty writes the field directly.
 */
#include "forms/CheckBox.h"

#include "forms/PropertyReader.h"

namespace forms {

void TCheckBox::SetChecked(bool v) {
    if (v == checked_)
        return;
    // Stored before the handler runs, so that OnClick reads the new state.
    checked_ = v;
    if (OnClick)
        OnClick(this);
}

bool TCheckBox::ReadProperty(const PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Caption")
        SetCaption(p.String());
    else if (name == "Checked")
        checked_ = p.Bool(); // the description's setting is no click
    else if (name == "OnClick")
        OnClick = p.Handler<TNotifyEvent>();
    else
        return TControl::ReadProperty(p);
    return true;
}

} // namespace forms
