/*
 * Builds a sample dialog from an embedded description: fields and handlers are bound by name
 * before it is loaded, and the handlers append their names to calls.
 */
#include "SampleForm.h"

#include "Sample_dfm.h"

namespace formstest {

TFrmSample::TFrmSample(forms::TComponent* owner) : TForm(owner) {
    BindField("Label1", Label1);
    BindField("GridTrace", GridTrace);
    BindField("EdtSourceFile", EdtSourceFile);
    BindField("OK", OK);
    BindField("Cancel", Cancel);
    BindField("OpenDlg", OpenDlg);
    BindHandler("OKClick", [this](forms::TObject*) { calls.push_back("OKClick"); });
    BindHandler("FormShow", [this](forms::TObject*) { calls.push_back("FormShow"); });
    LoadDescription(SampleDfm());
}

} // namespace formstest
