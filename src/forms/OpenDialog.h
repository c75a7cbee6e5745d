#pragma once
// The open-file dialog. Non-visual: the back end presents it when Execute runs.

#include "forms/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace forms {

struct FileFilter {
    std::string Description;
    std::vector<std::string> Patterns; // "*.sgy"
};

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}
    std::string_view ClassName() const override { return "TOpenDialog"; }

    // Appended (with a "." where it has none) to a confirmed name that has no extension.
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(std::string v) { defaultExt_ = std::move(v); }
    // "Description|patterns|Description|patterns...", patterns separated by ";".
    const std::string& Filter() const { return filter_; }
    void SetFilter(std::string v) { filter_ = std::move(v); }
    std::vector<FileFilter> FilterEntries() const;
    // The name last confirmed; shown again the next time the dialog opens.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string v) { fileName_ = std::move(v); }

    // Asks the back end; true when the user confirmed a name, which FileName then holds.
    // On cancel FileName stays as it was.
    bool Execute();

    bool ReadProperty(const PropertyReader& property) override;

protected:
    // Runs the dialog: the confirmed name, or nothing when the user cancelled.
    virtual std::optional<std::string> Ask();

private:
    std::string defaultExt_;
    std::string filter_;
    std::string fileName_;
};

} // namespace forms
