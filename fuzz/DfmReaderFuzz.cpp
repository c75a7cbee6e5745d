// The form-description reader: the input is a description. It either parses or fails with an
// EFormDescriptionError that names a line of it; what parses is then loaded into a form that
// binds a field for every object and a handler for every event it names, and the load either
// builds the form or fails the same way. No other error may come out.

#include "FuzzCheck.h"
#include "forms/DescriptionError.h"
#include "forms/DfmParser.h"
#include "forms/Forms.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>
#include <string>
#include <string_view>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A form made to fit the description: a field of the component base class for every nested
// object, bound once per name as the loader compares names, and a handler for every event.
class TFittedForm : public forms::TForm {
public:
    TFittedForm(const forms::dfm::Object& root, const forms::FormDescription& description)
        : TForm(nullptr) {
        Fit(root, true);
        LoadDescription(description);
    }

private:
    void Fit(const forms::dfm::Object& object, bool isRoot) {
        if (!isRoot && names_.insert(Lower(object.name)).second)
            BindField(object.name, slots_.emplace_back(nullptr));
        for (const forms::dfm::Property& property : object.properties) {
            if (!property.name.starts_with("On") ||
                property.value.kind != forms::dfm::Value::Kind::Identifier)
                continue;
            if (property.name == "OnCloseQuery")
                BindHandler(property.value.text,
                            forms::TCloseQueryEvent([](forms::TObject*, bool&) {}));
            else
                BindHandler(property.value.text, forms::TNotifyEvent([](forms::TObject*) {}));
        }
        for (const forms::dfm::Object& child : object.children)
            Fit(child, false);
    }

    std::set<std::string> names_;
    std::deque<forms::TComponent*> slots_; // stays put while the loader binds into it
};

int LineCount(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

void CheckLine(const forms::EFormDescriptionError& error, std::string_view text) {
    FUZZ_CHECK(error.File() == "fuzz.dfm" && error.Line() >= 1 && error.Line() <= LineCount(text),
               "error names no line of the description: " + std::string(error.what()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const forms::FormDescription description{"fuzz.dfm", text};
    forms::dfm::Object root;
    try {
        root = forms::dfm::Parse(description);
    } catch (const forms::EFormDescriptionError& error) {
        CheckLine(error, text);
        return 0;
    }
    try {
        TFittedForm form(root, description);
    } catch (const forms::EFormDescriptionError& error) {
        CheckLine(error, text);
    }
    return 0;
}
