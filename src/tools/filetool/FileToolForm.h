#pragma once
// What the three file dialogs share: the path edits and their browse buttons, OK, Cancel,
// Help, the open-file dialog, and the two chosen paths. A source confirmed in the browse is
// stored exactly as chosen and then handed to the dialog's loader; an output is stored with the
// extension ".sgy".

#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Form.h"
#include "forms/OpenDialog.h"

#include <string>

namespace tools {

class TFileToolForm : public forms::TForm {
public:
    forms::TEdit* EdtSourceFile = nullptr;
    forms::TButton* Button1 = nullptr;
    forms::TEdit* EdtOutputFile = nullptr;
    forms::TButton* Button2 = nullptr;
    forms::TButton* OK = nullptr;
    forms::TButton* Cancel = nullptr;
    forms::TButton* Help = nullptr;
    forms::TOpenDialog* OpenDlg = nullptr;

    const std::string& SourcePath() const { return SourceFile; }
    const std::string& OutputPath() const { return OutputFile; }

protected:
    // Binds the shared controls and the two browse handlers; the dialog binds the rest and
    // loads its description.
    explicit TFileToolForm(forms::TComponent* owner);

    // The dialog's source loader, run after every confirmed source browse.
    virtual void LoadSource() = 0;
    // Run after every confirmed output browse.
    virtual void OutputChosen() {}

    void Button1Click(forms::TObject* sender);
    void Button2Click(forms::TObject* sender);

    std::string SourceFile;
    std::string OutputFile;
};

} // namespace tools
