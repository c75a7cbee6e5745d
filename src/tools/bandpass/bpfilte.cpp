/*
 * Connects the filter dialog to BandPassFilter. The constructor binds fields and handlers by name,
 * loads the form description, then stores the host's array and sizes. OKClick converts both texts
 * and calls BpFilter, which runs the filter to its end with the bar wrapped in BarProgress. The
 * run rewrites the host's traces directly, so no result is copied back.
 */
#include "tools/bandpass/bpfilte.h"

#include "bpfilte_dfm.h"
#include "flat/FlatClasses.h"
#include "forms/Application.h"
#include "forms/Dialogs.h"
#include "rtl/Convert.h"
#include "rtl/NarrowToFloat.h"
#include "tools/bandpass/BandPassFilter.h"

namespace tools {

namespace {

// The run's progress, on the dialog's bar.
class BarProgress : public ProgressIndicator {
public:
    explicit BarProgress(flat::TFlatProgressBar& bar) : bar_(bar) {}
    int32_t Position() const override { return bar_.Position(); }
    void SetPosition(int32_t position) override { bar_.SetPosition(position); }
    int32_t Max() const override { return bar_.Max(); }
    void SetMax(int32_t max) override { bar_.SetMax(max); }
    void SetVisible(bool visible) override { bar_.SetVisible(visible); }

private:
    flat::TFlatProgressBar& bar_;
};

// A cut frequency as typed: trimmed, converted, and rounded to float (out of the float range,
// an infinity, which the run refuses).
float TypedCut(const flat::TFlatEdit& edit) {
    return rtl::NarrowToFloat(rtl::StrToFloat(rtl::Trim(edit.Text())));
}

} // namespace

TFrmBpFilt::TFrmBpFilt(forms::TComponent* owner, float** traces, int32_t dotCount, int32_t chCount,
                       float sampleDt)
    : TForm(owner) {
    // Registration and binding come before LoadDescription, so that the classes and names are
    // known when the description is loaded.
    flat::RegisterFlatClasses();
    BindField("EdtLowCut", EdtLowCut);
    BindField("EdtHighCut", EdtHighCut);
    BindField("OK", OK);
    BindField("Cancel", Cancel);
    BindField("Label1", Label1);
    BindField("Label2", Label2);
    BindField("ProgressBar", ProgressBar);
    BindHandler("FormShow", [this](forms::TObject* sender) { FormShow(sender); });
    BindHandler("OKClick", [this](forms::TObject* sender) { OKClick(sender); });
    BindHandler("CancelClick", [this](forms::TObject* sender) { CancelClick(sender); });
    LoadDescription(bpfilteDfm());
    Traces = traces;
    DotCount = dotCount;
    ChCount = chCount;
    SampleDt = sampleDt;
}

TFrmBpFilt::~TFrmBpFilt() = default;

void TFrmBpFilt::FormShow(forms::TObject*) {
    // A run that stops on an error skips its own hiding of the bar, so it is hidden again at each
    // showing.
    ProgressBar->SetVisible(false);
}

void TFrmBpFilt::OKClick(forms::TObject*) {
    const float lowCut = TypedCut(*EdtLowCut);
    const float highCut = TypedCut(*EdtHighCut);
    // The high cut goes first. Both are floats, so a swap would compile, and cuts of 20 and 80
    // would then be refused as low above high.
    BpFilter(highCut, lowCut);
}

void TFrmBpFilt::CancelClick(forms::TObject*) {
    Close();
}

void TFrmBpFilt::BpFilter(float highCut, float lowCut) {
    BarProgress progress(*ProgressBar);
    // ChCount goes before DotCount here, the reverse of the constructor; both are int32_t, so the
    // compiler would not catch a swap.
    const BandPassOutcome outcome = BandPassFilter(
        Traces, ChCount, DotCount, SampleDt, highCut, lowCut, progress,
        [](const rtl::Exception& error) { forms::Application().ShowException(error); });
    // A stopped run has already shown its error through the lambda above, so only a refusal is
    // left to report.
    if (outcome.status == BandPassOutcome::Status::Refused)
        forms::ShowMessageBox(outcome.message);
}

} // namespace tools
