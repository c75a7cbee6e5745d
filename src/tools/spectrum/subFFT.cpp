/*
 * Connects the dialog's controls to the spectrum computation. The constructor loads the form's
 * description into the bound fields, keeps the host's trace set and allocates the work arrays; the
 * create event then fills in the default texts and draws once. OK, a trace step, the spectrum type
 * and the decibel box all lead to DrawSpectrum, which reads the edits again and passes a request,
 * the work arrays and a sink on the chart's series to ComputeSpectrum. The close query frees the
 * arrays, so drawing has to be over by then.
 */
#include "tools/spectrum/subFFT.h"

#include "chart/ChartClasses.h"
#include "rtl/Convert.h"
#include "rtl/NarrowToFloat.h"
#include "rtl/Paths.h"
#include "subFFT_dfm.h"
#include "tools/spectrum/ComputeSpectrum.h"

namespace tools {

namespace {

// The draw's points go to the chart's series without a label or a colour of their own, so that
// each is drawn in the series colour.
class SeriesSink : public SpectrumSink {
public:
    explicit SeriesSink(chart::TFastLineSeries& series) : series_(series) {}
    void Clear() override { series_.Clear(); }
    void AddXY(double x, double y) override { series_.AddXY(x, y, NoLabel(), chart::clTeeColor); }
    void Repaint() override { series_.Repaint(); }

private:
    // Returned by reference, so the string has to outlive the call; the static is built once, on
    // first use, and shared by all points.
    static const std::string& NoLabel() {
        static const std::string empty;
        return empty;
    }
    chart::TFastLineSeries& series_;
};

// Blanks around the number are dropped first, so " 12 " reads as 12.
int32_t TypedInt(const forms::TEdit& edit) {
    return rtl::StrToInt(rtl::Trim(edit.Text()));
}

// Out of the float range it becomes an infinity, which the draw refuses.
float TypedFloat(const forms::TEdit& edit) {
    return rtl::NarrowToFloat(rtl::StrToFloat(rtl::Trim(edit.Text())));
}

} // namespace

TFrmFFT::TFrmFFT(forms::TComponent* owner, float** traces, int32_t chCount, int32_t dotCount,
                 float sampleDt)
    : TForm(owner) {
    // Has to come before LoadDescription, which meets the chart and its series in the description.
    chart::RegisterChartClasses();
    // Names must match the description's. The fields are null until LoadDescription runs, so
    // nothing above that call may use a control.
    BindField("Panel1", Panel1);
    BindField("Label1", Label1);
    BindField("EdtChNo", EdtChNo);
    BindField("UpDownChNo", UpDownChNo);
    BindField("Label2", Label2);
    BindField("EdtBeginDot", EdtBeginDot);
    BindField("Label3", Label3);
    BindField("EdtEndDot", EdtEndDot);
    BindField("Label4", Label4);
    BindField("EdtBeginFreq", EdtBeginFreq);
    BindField("Label5", Label5);
    BindField("EdtEndFreq", EdtEndFreq);
    BindField("OK", OK);
    BindField("Cancel", Cancel);
    BindField("SaveToBmp", SaveToBmp);
    BindField("Label6", Label6);
    BindField("CbxFreqType", CbxFreqType);
    BindField("Panel2", Panel2);
    BindField("ChartFFT", ChartFFT);
    BindField("Series1", Series1);
    BindField("ChkYaxisDB", ChkYaxisDB);
    BindField("SavePictureDialog1", SavePictureDialog1);
    BindHandler("UpDownChNoClick", [this](forms::TObject* sender, forms::TUDBtnType button) {
        UpDownChNoClick(sender, button);
    });
    BindHandler("FormCreate", [this](forms::TObject* sender) { FormCreate(sender); });
    BindHandler("OKClick", [this](forms::TObject* sender) { OKClick(sender); });
    BindHandler("FormCloseQuery", [this](forms::TObject* sender, bool& canClose) {
        FormCloseQuery(sender, canClose);
    });
    BindHandler("CbxFreqTypeChange", [this](forms::TObject* sender) { CbxFreqTypeChange(sender); });
    BindHandler("CancelClick", [this](forms::TObject* sender) { CancelClick(sender); });
    BindHandler("ChkYaxisDBClick", [this](forms::TObject* sender) { ChkYaxisDBClick(sender); });
    BindHandler("SaveToBmpClick", [this](forms::TObject* sender) { SaveToBmpClick(sender); });
    LoadDescription(subFFTDfm());

    Traces = traces;
    ChCount = chCount;
    DotCount = dotCount;
    SampleDt = sampleDt;
    // A starting value: the first draw that converts its texts replaces it with the number in
    // EdtChNo.
    ChNo = 1;
    // FFTLen by the length rule for a window of the whole trace, then the four arrays.
    if (!Work.Allocate(DotCount))
        throw EWorkArraysUnavailable();
}

TFrmFFT::~TFrmFFT() = default;

void TFrmFFT::UpDownChNoClick(forms::TObject*, forms::TUDBtnType button) {
    switch (button) {
    case forms::TUDBtnType::btNext:
        // The step starts from the stored number, not from text typed since: with 5 stored and 9
        // typed, btNext shows 4.
        if (ChNo <= 1)
            return;
        --ChNo;
        break;
    case forms::TUDBtnType::btPrev:
        if (ChNo >= ChCount)
            return;
        ++ChNo;
        break;
    default:
        return;
    }
    // The text has to be set before the draw, because DrawSpectrum reads the trace number back
    // from this edit.
    EdtChNo->SetText(rtl::IntToStr(ChNo));
    DrawSpectrum();
}

void TFrmFFT::FormCreate(forms::TObject*) {
    EdtBeginDot->SetText("1");
    EdtEndDot->SetText(rtl::IntToStr(DotCount));
    EdtBeginFreq->SetText("0");
    // Half the sampling rate, the highest frequency the samples can represent: an interval of
    // 0.001953125 gives 256.
    EdtEndFreq->SetText(rtl::FloatToStr(0.5 / double(SampleDt)));
    UpDownChNo->SetMax(ChCount);
    DrawSpectrum();
}

void TFrmFFT::OKClick(forms::TObject*) {
    DrawSpectrum();
}

void TFrmFFT::FormCloseQuery(forms::TObject*, bool&) {
    Work.Release();
}

void TFrmFFT::CbxFreqTypeChange(forms::TObject*) {
    DrawSpectrum();
}

void TFrmFFT::CancelClick(forms::TObject*) {
    Close();
}

void TFrmFFT::ChkYaxisDBClick(forms::TObject*) {
    DrawSpectrum();
}

void TFrmFFT::SaveToBmpClick(forms::TObject*) {
    if (!SavePictureDialog1->Execute())
        return;
    // The extension is replaced, not appended: spectrum.png is written as spectrum.bmp.
    ChartFFT->SaveToBitmapFile(rtl::ChangeFileExt(SavePictureDialog1->FileName(), ".bmp"));
}

void TFrmFFT::DrawSpectrum() {
    // The reading order decides what a failed conversion leaves behind: with a bad beginning
    // frequency, EndDot and BeginDot are already new while ChNo keeps its old value.
    EndDot = TypedInt(*EdtEndDot);
    BeginDot = TypedInt(*EdtBeginDot);
    SpectrumRequest request;
    request.beginFreq = TypedFloat(*EdtBeginFreq);
    request.endFreq = TypedFloat(*EdtEndFreq);
    ChNo = TypedInt(*EdtChNo);

    request.traces = Traces;
    request.chCount = ChCount;
    request.dotCount = DotCount;
    request.sampleDt = SampleDt;
    request.beginDot = BeginDot;
    request.endDot = EndDot;
    request.chNo = ChNo;
    request.freqType = CbxFreqType->ItemIndex();
    request.logarithmic = ChkYaxisDB->Checked();
    SeriesSink sink(*Series1);
    const SpectrumOutcome outcome = ComputeSpectrum(request, Work, sink);
    if (!outcome.Drawn())
        forms::ShowMessageBox(outcome.refusal);
}

} // namespace tools
