/*
 * Works the probe dialog's controls and redraws its line. The constructor registers the chart
 * classes, binds fields and handlers by name and loads the form description last, so that all of
 * them are in place by then. The handlers leave words in log, and those that change the picture
 * end in Draw, which takes the trace number and the choices from the controls.
 */
#include "ChartProbe.h"

#include "ChartProbe_dfm.h"

#include "chart/ChartClasses.h"
#include "rtl/Convert.h"
#include "rtl/Paths.h"

namespace testsupport {

TFrmChartProbe::TFrmChartProbe(forms::TComponent* owner, int traces)
    : TForm(owner), traces(traces) {
    chart::RegisterChartClasses();
    BindField("Panel1", Panel1);
    BindField("Label1", Label1);
    BindField("EdtChNo", EdtChNo);
    BindField("UpDownChNo", UpDownChNo);
    BindField("OK", OK);
    BindField("Cancel", Cancel);
    BindField("SaveToBmp", SaveToBmp);
    BindField("CbxFreqType", CbxFreqType);
    BindField("ChkYaxisDB", ChkYaxisDB);
    BindField("Panel2", Panel2);
    BindField("ChartFFT", ChartFFT);
    BindField("Series1", Series1);
    BindField("SavePictureDialog1", SavePictureDialog1);
    BindHandler("FormCreate", [this](forms::TObject*) {
        // The constructor's parameter of the same name hides the member and is not captured, hence
        // this->.
        UpDownChNo->SetMax(this->traces);
        Draw();
    });
    BindHandler("UpDownChNoClick", [this](forms::TObject*, forms::TUDBtnType button) {
        log += "step;";
        // btNext lowers the number and btPrev raises it. At either end the step is logged but
        // nothing is redrawn.
        if (button == forms::TUDBtnType::btNext && chNo > 1)
            --chNo;
        else if (button == forms::TUDBtnType::btPrev && chNo < this->traces)
            ++chNo;
        else
            return;
        EdtChNo->SetText(rtl::IntToStr(chNo));
        Draw();
    });
    BindHandler("OKClick", [this](forms::TObject*) { Draw(); });
    BindHandler("CancelClick", [this](forms::TObject*) { Close(); });
    BindHandler("CbxFreqTypeChange", [this](forms::TObject*) { Draw(); });
    BindHandler("ChkYaxisDBClick", [this](forms::TObject*) { Draw(); });
    BindHandler("SaveToBmpClick", [this](forms::TObject*) {
        log += "save;";
        if (SavePictureDialog1->Execute())
            ChartFFT->SaveToBitmapFile(rtl::ChangeFileExt(SavePictureDialog1->FileName(), ".bmp"));
    });
    BindHandler("FormCloseQuery", [this](forms::TObject*, bool&) { log += "query;"; });
    LoadDescription(ChartProbeDfm());
}

void TFrmChartProbe::Draw() {
    log += "draw;";
    // The edit holds the number that counts, so the step handler must write its text before it
    // calls Draw.
    chNo = rtl::StrToInt(rtl::Trim(EdtChNo->Text()));
    Series1->Clear();
    const int kind = CbxFreqType->ItemIndex();
    if (kind >= 0 && kind <= 2) {
        // Trace 2 with kind 1 gives slope 4 and a last point of (10, 40), or (10, -40) when
        // ticked.
        const double slope = chNo * (kind + 1) * (ChkYaxisDB->Checked() ? -1 : 1);
        for (int i = 0; i <= 10; ++i)
            Series1->AddXY(i, slope * i);
    }
    Series1->Repaint();
}

} // namespace testsupport
