/*
 * Ties components into an ownership tree: the constructor adds a component to its owner's list and
 * the destructor takes it off again. SetName asks the owner's FindComponent whether a sibling has
 * the name. The base ReadProperty knows no property, so a chain of overrides that reaches it ends
 * in false.
 */
#include "forms/Component.h"

#include "rtl/Exceptions.h"

#include <algorithm>

namespace forms {

namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsIdentifier(const std::string& name) {
    auto start = [](char c) { return c == '_' || (AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z'); };
    auto rest = [&](char c) { return start(c) || (c >= '0' && c <= '9'); };
    return !name.empty() && start(name[0]) && std::all_of(name.begin() + 1, name.end(), rest);
}

} // namespace

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    // Asks for the last one afresh each round, because each deletion shortens the list.
    while (!components_.empty())
        delete components_.back(); // its destructor takes it off the list
    if (owner_) {
        auto& siblings = owner_->components_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
}

void TComponent::SetName(const std::string& name) {
    // An empty name passes both tests, so several unnamed siblings may stand side by side.
    if (!name.empty() && !IsIdentifier(name))
        throw rtl::Exception("'" + name + "' is not a valid component name");
    if (owner_ && !name.empty()) {
        TComponent* other = owner_->FindComponent(name);
        // Renaming Edit1 to EDIT1 finds the component itself, which is no clash.
        if (other && other != this)
            throw rtl::Exception("A component named " + name + " already exists");
    }
    name_ = name;
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    // Without this an empty name would match the first unnamed component.
    if (name.empty())
        return nullptr;
    for (TComponent* c : components_)
        if (SameText(c->name_, name))
            return c;
    return nullptr;
}

bool TComponent::ReadProperty(const PropertyReader&) {
    return false;
}

void TComponent::SetParentComponent(TComponent&) {}

} // namespace forms
