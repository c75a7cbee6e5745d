#pragma once
// The sample-cut and resampling dialogs: one field of the source's binary header shown when the
// source is chosen, one number typed, and a run on OK whose outcome shows in the message box.

#include "forms/Label.h"
#include "segy/Headers.h"
#include "tools/filetool/FileToolForm.h"
#include "tools/filetool/FileToolTexts.h"

#include <cstdint>
#include <string>

namespace tools {

class TSourceValueForm : public TFileToolForm {
public:
    forms::TLabel* Label1 = nullptr;
    forms::TLabel* Label2 = nullptr;
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label4 = nullptr;

    // The source loader: BinHead and the shown value from the chosen source.
    void ReadSourceHead();
    // Reads the typed number (trimmed; a text that is no whole number raises the conversion
    // error) and runs the tool with it.
    void OKClick(forms::TObject* sender);

protected:
    // Binds the labels and OKClick; the dialog binds its two edits.
    explicit TSourceValueForm(forms::TComponent* owner);

    segy::SegyBinHead BinHead;
    int32_t SourceValue = 0; // the shown header field as last loaded

private:
    void LoadSource() override { ReadSourceHead(); }
    virtual forms::TEdit& ShownEdit() = 0;
    virtual forms::TEdit& TypedEdit() = 0;
    virtual int32_t HeaderValue(const segy::SegyBinHead& head) const = 0;
    virtual const ToolTexts& Texts() const = 0;
    // Runs the tool and returns the message of its outcome.
    virtual std::string Run(int32_t typed) = 0;
};

} // namespace tools
