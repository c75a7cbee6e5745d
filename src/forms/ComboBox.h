#pragma once
// The combo box of the editable drop-down style: an edit field with a list of items under it.

#include "forms/Control.h"

#include <optional>
#include <string>
#include <vector>

namespace forms {

class TComboBox : public TControl {
public:
    explicit TComboBox(TComponent* owner) : TControl(owner) {}
    std::string_view ClassName() const override { return "TComboBox"; }

    const std::vector<std::string>& Items() const { return items_; }
    // An ItemIndex beyond the new items becomes -1; the edit text stays.
    void SetItems(std::vector<std::string> items);
    // The selected item, -1 for none.
    int ItemIndex() const { return itemIndex_; }
    // Selects the item and shows it in the edit field; an index outside the items selects none
    // and empties the field. No OnChange: that is the user's.
    void SetItemIndex(int v);
    // The edit field's text.
    const std::string& Text() const { return text_; }
    void SetText(std::string v) { text_ = std::move(v); }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int v) { itemHeight_ = v; }

    TNotifyEvent OnChange;

    // The user chooses item index from the list: it is selected and shown, then OnChange runs.
    // Throws rtl::Exception for an index outside the items.
    void SelectItem(int index);
    // The user types into the edit field, which then holds text: no item is selected, then
    // OnChange runs.
    void TypeText(std::string text);

    bool ReadProperty(const PropertyReader& property) override;
    // A description writes ItemIndex before the items it selects.
    void Loaded() override;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::optional<int> storedIndex_;
    std::string text_;
    int itemHeight_ = 13;
};

} // namespace forms
