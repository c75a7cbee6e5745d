// Binding a parsed form description to a form: components, fields and handlers.

#include "forms/ComponentClasses.h"
#include "forms/DescriptionError.h"
#include "forms/DfmParser.h"
#include "forms/Form.h"
#include "rtl/Exceptions.h"

#include <string>
#include <vector>

namespace forms {

// Binds one parsed description to a form, walking the objects depth first. Each is created, named,
// bound to its field and given its parent before its properties and then its children are read. An
// rtl::Exception from naming, parenting or a property setter becomes an EFormDescriptionError with
// the line it belongs to.
class DescriptionLoader {
public:
    // There is one flag for each field registered at this moment, so the form's fields must be
    // registered before the loader is made.
    DescriptionLoader(TForm& form, std::string_view file)
        : form_(form), file_(file), bound_(form.fields_.size(), false) {}

    void Load(const dfm::Object& root) {
        Name(form_, root);
        ReadProperties(form_, root);
        ReadChildren(form_, root);
        // The counterpart of BindField, which rejects an object without a field: here a field
        // without an object fails. No object's line fits, so the root's is given.
        for (size_t i = 0; i < bound_.size(); ++i)
            if (!bound_[i])
                Fail(root.line, "field " + form_.fields_[i].first + " has no object");
        for (TComponent* component : created_)
            component->Loaded();
        form_.Loaded();
    }

private:
    [[noreturn]] void Fail(int line, const std::string& detail) const {
        throw EFormDescriptionError(std::string(file_), line, detail);
    }

    void Name(TComponent& component, const dfm::Object& object) {
        try {
            component.SetName(object.name);
        } catch (const rtl::Exception& e) {
            Fail(object.line, e.Message());
        }
    }

    void ReadProperties(TComponent& component, const dfm::Object& object) {
        for (const dfm::Property& property : object.properties) {
            PropertyReader reader(property, file_, form_.handlers_);
            bool known;
            try {
                known = component.ReadProperty(reader);
            } catch (const rtl::Exception& e) {
                Fail(property.line, property.name + ": " + e.Message());
            }
            if (!known)
                Fail(property.line,
                     "unknown property " + property.name + " of " + object.className);
        }
    }

    void ReadChildren(TComponent& holder, const dfm::Object& object) {
        for (const dfm::Object& child : object.children) {
            // Tested for each child, so a class that accepts none passes as long as nothing is
            // nested in it.
            if (!holder.AcceptsChildren())
                Fail(child.line, object.className + " " + object.name + " cannot hold objects");
            const ComponentFactory* factory = FindComponentClass(child.className);
            if (!factory)
                Fail(child.line, "unknown class " + child.className);
            // The owner is the form at every depth, while holder only becomes the parent. Names
            // must therefore be unique across the whole form, not just within one panel.
            TComponent* component = (*factory)(&form_); // owned by the form from here on
            created_.push_back(component);
            Name(*component, child);
            BindField(*component, child);
            try {
                component->SetParentComponent(holder);
            } catch (const rtl::Exception& e) {
                Fail(child.line, e.Message());
            }
            ReadProperties(*component, child);
            ReadChildren(*component, child);
        }
    }

    void BindField(TComponent& component, const dfm::Object& object) {
        // The first field whose name matches, ASCII case aside, decides. Its function returns
        // false when it cannot take the component.
        for (size_t i = 0; i < form_.fields_.size(); ++i) {
            if (!SameText(form_.fields_[i].first, object.name))
                continue;
            if (!form_.fields_[i].second(&component))
                Fail(object.line, "field " + object.name + " cannot hold a " + object.className);
            bound_[i] = true;
            return;
        }
        Fail(object.line, "no field for object " + object.name);
    }

    TForm& form_;
    std::string_view file_;
    std::vector<bool> bound_;
    std::vector<TComponent*> created_;
};

// The text is parsed completely before the form is touched, so a syntax error leaves the form as
// it was. The field and handler tables serve one load and are emptied after it; an exception skips
// that and AfterConstruction as well.
void TForm::LoadDescription(const FormDescription& description) {
    dfm::Object root = dfm::Parse(description);
    DescriptionLoader(*this, description.FileName).Load(root);
    fields_.clear();
    handlers_.clear();
    if (oldCreateOrder_)
        AfterConstruction();
}

} // namespace forms
