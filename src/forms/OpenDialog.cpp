/*
 * Runs the file dialog and keeps the name it returns. Execute calls the virtual Ask, so a derived
 * dialog changes only the back-end call, then completes the extension and stores the name.
 * FilterEntries turns the filter text into pairs of description and patterns.
 */
#include "forms/OpenDialog.h"

#include "forms/Backend.h"
#include "forms/PropertyReader.h"

namespace forms {

namespace {

// Empty parts are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (;;) {
        size_t at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// The dot must follow the last slash, so "/data.old/line" has no extension.
bool HasExtension(const std::string& path) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

} // namespace

std::vector<FileFilter> TOpenDialog::FilterEntries() const {
    std::vector<FileFilter> entries;
    if (filter_.empty())
        return entries;
    std::vector<std::string> parts = Split(filter_, '|');
    // Parts go in pairs; a last description without a partner gets an empty pattern list.
    for (size_t i = 0; i < parts.size(); i += 2) {
        FileFilter entry{parts[i], {}};
        if (i + 1 < parts.size())
            entry.Patterns = Split(parts[i + 1], ';');
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::string> TOpenDialog::Ask() {
    return BackendForBox().RunOpenDialog(*this);
}

bool TOpenDialog::Execute() {
    std::optional<std::string> chosen = Ask();
    if (!chosen)
        return false;
    std::string name = std::move(*chosen);
    // With "sgy" or ".sgy" as default, "line" becomes "line.sgy", while "line.txt" stays.
    if (!defaultExt_.empty() && !HasExtension(name))
        name += (defaultExt_.front() == '.' ? "" : ".") + defaultExt_;
    fileName_ = std::move(name);
    return true;
}

bool TOpenDialog::ReadProperty(const PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "DefaultExt")
        SetDefaultExt(p.String());
    else if (name == "Filter")
        SetFilter(p.String());
    else if (name == "FileName")
        SetFileName(p.String());
    else if (name == "Left" || name == "Top")
        p.Int(); // where the designer placed the icon; nothing on screen
    else
        return TComponent::ReadProperty(p);
    return true;
}

} // namespace forms
