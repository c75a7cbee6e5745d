/*
 * Keeps the items, the selected index and the edit text of a combo box in step. SelectItem and
 * TypeText change the state first and then run OnChange, whereas SetItemIndex runs no handler.
 * While a description is read, ItemIndex is only stored; Loaded applies it.
 */
#include "forms/ComboBox.h"

#include "forms/PropertyReader.h"
#include "rtl/Exceptions.h"

namespace forms {

namespace {

bool InRange(int index, const std::vector<std::string>& items) {
    return index >= 0 && static_cast<size_t>(index) < items.size();
}

} // namespace

void TComboBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // Only the range is tested: index 2 survives a new list of three items, whatever item 2 now
    // says.
    if (!InRange(itemIndex_, items_))
        itemIndex_ = -1;
}

void TComboBox::SetItemIndex(int v) {
    if (InRange(v, items_)) {
        itemIndex_ = v;
        text_ = items_[v];
    } else {
        itemIndex_ = -1;
        text_.clear();
    }
}

void TComboBox::SelectItem(int index) {
    if (!InRange(index, items_))
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    SetItemIndex(index);
    if (OnChange)
        OnChange(this);
}

void TComboBox::TypeText(std::string text) {
    text_ = std::move(text);
    itemIndex_ = -1;
    if (OnChange)
        OnChange(this);
}

void TComboBox::Loaded() {
    // A stored index overrides a Text from the same description; one outside the items, such as
    // -1, empties the field.
    if (storedIndex_)
        SetItemIndex(*storedIndex_);
    storedIndex_.reset();
}

bool TComboBox::ReadProperty(const PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Items.Strings")
        SetItems(p.Strings());
    else if (name == "ItemIndex")
        storedIndex_ = p.Int();
    else if (name == "Text")
        SetText(p.String());
    else if (name == "ItemHeight")
        SetItemHeight(p.Int());
    else if (name == "Style")
        p.Enum<int>({{"csDropDown", 0}}); // the only style this platform builds
    else if (name == "OnChange")
        OnChange = p.Handler<TNotifyEvent>();
    else
        return TControl::ReadProperty(p);
    return true;
}

} // namespace forms
