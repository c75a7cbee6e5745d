#pragma once
// The component model: a named component owned by another, which destroys it.

#include "forms/Events.h"

#include <string>
#include <string_view>
#include <vector>

namespace forms {

class PropertyReader;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override; // destroys the owned components, the last created first
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    virtual std::string_view ClassName() const { return "TComponent"; }

    const std::string& Name() const { return name_; }
    // Throws rtl::Exception when the name is no identifier or a sibling already has it.
    void SetName(const std::string& name);

    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }
    // The owned component of that name (compared without regard to ASCII case), or nullptr.
    TComponent* FindComponent(std::string_view name) const;

    // Reads one property of a form description; false when this class has no such property.
    virtual bool ReadProperty(const PropertyReader& property);
    // Whether a form description may nest objects inside this one.
    virtual bool AcceptsChildren() const { return false; }
    // The description reader's call for an object nested in holder's object, before its
    // properties are read: a control takes holder as its parent. Throws rtl::Exception when
    // this component cannot stand in holder.
    virtual void SetParentComponent(TComponent& holder);
    // The description reader's call once the whole description is read: each created
    // component in the order of creation, then the form. Settings that depend on one another
    // take effect here, whatever order the description wrote them in.
    virtual void Loaded() {}

private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
};

bool SameText(std::string_view a, std::string_view b);

} // namespace forms
