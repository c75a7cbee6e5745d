/*
 * Carries the flow of a dialog that takes one number: a loaded header gives SourceValue and the
 * shown edit, and OK passes the typed number to Run and shows the text it returns.
 */
#include "tools/filetool/SourceValueForm.h"

#include "forms/Dialogs.h"
#include "rtl/Convert.h"
#include "tools/filetool/FileToolTexts.h"
#include "tools/filetool/ReadBinHead.h"

namespace tools {

TSourceValueForm::TSourceValueForm(forms::TComponent* owner) : TFileToolForm(owner) {
    BindField("Label1", Label1);
    BindField("Label2", Label2);
    BindField("Label3", Label3);
    BindField("Label4", Label4);
    BindHandler("OKClick", [this](forms::TObject* sender) { OKClick(sender); });
}

void TSourceValueForm::ReadSourceHead() {
    if (!ReadBinHead(SourceFile, BinHead)) {
        forms::ShowMessageBox(Texts().sourceNotOpened);
        return;
    }
    SourceValue = HeaderValue(BinHead);
    ShownEdit().SetText(rtl::IntToStr(SourceValue));
}

void TSourceValueForm::OKClick(forms::TObject*) {
    // Blanks around the number are accepted; a text that StrToInt rejects throws before Run is
    // called, so no run starts.
    forms::ShowMessageBox(Run(rtl::StrToInt(rtl::Trim(TypedEdit().Text()))));
}

} // namespace tools
