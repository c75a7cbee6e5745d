/*
 * Holds the browse step that the file dialogs share: a confirmed choice is shown in its edit,
 * stored in SourceFile or OutputFile, and then announced through a virtual hook. The path is
 * stored before the hook runs because the derived forms read it from the member. A cancelled
 * browse changes neither path.
 */
#include "tools/filetool/FileToolForm.h"

#include "rtl/Paths.h"

namespace tools {

TFileToolForm::TFileToolForm(forms::TComponent* owner) : TForm(owner) {
    BindField("EdtSourceFile", EdtSourceFile);
    BindField("Button1", Button1);
    BindField("EdtOutputFile", EdtOutputFile);
    BindField("Button2", Button2);
    BindField("OK", OK);
    BindField("Cancel", Cancel);
    BindField("Help", Help);
    BindField("OpenDlg", OpenDlg);
    BindHandler("Button1Click", [this](forms::TObject* sender) { Button1Click(sender); });
    BindHandler("Button2Click", [this](forms::TObject* sender) { Button2Click(sender); });
}

void TFileToolForm::Button1Click(forms::TObject*) {
    if (!OpenDlg->Execute())
        return;
    EdtSourceFile->SetText(OpenDlg->FileName());
    // Kept as chosen: a source picked as .segy must open as .segy.
    SourceFile = OpenDlg->FileName();
    LoadSource();
}

void TFileToolForm::Button2Click(forms::TObject*) {
    if (!OpenDlg->Execute())
        return;
    EdtOutputFile->SetText(OpenDlg->FileName());
    // Picking line.dat stores line.sgy here.
    OutputFile = rtl::ChangeFileExt(OpenDlg->FileName(), ".sgy");
    OutputChosen();
}

} // namespace tools
