#pragma once
// The band-pass filter dialog: takes a low and a high cut frequency and filters every trace of
// the host's array in place, its progress bar stepping once per trace. The dialog keeps the
// host's pointers for its lifetime and owns nothing of the host's.

#include "flat/FlatButton.h"
#include "flat/FlatEdit.h"
#include "flat/FlatProgressBar.h"
#include "forms/Form.h"
#include "forms/Label.h"

#include <cstdint>

namespace tools {

class TFrmBpFilt : public forms::TForm {
public:
    // Takes DotCount before ChCount, the reverse of the export's order.
    TFrmBpFilt(forms::TComponent* owner, float** traces, int32_t dotCount, int32_t chCount,
               float sampleDt);
    ~TFrmBpFilt() override;

    flat::TFlatEdit* EdtLowCut = nullptr;
    flat::TFlatEdit* EdtHighCut = nullptr;
    flat::TFlatButton* OK = nullptr;
    flat::TFlatButton* Cancel = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TLabel* Label2 = nullptr;
    flat::TFlatProgressBar* ProgressBar = nullptr;

    void FormShow(forms::TObject* sender);
    // Low cut first, each trimmed and narrowed to float; then the run, high cut first. A text
    // that is no number raises the conversion error before anything is filtered.
    void OKClick(forms::TObject* sender);
    void CancelClick(forms::TObject* sender);

    // Filters every trace, stepping ProgressBar; shows the run's errors itself and its refusals
    // in the module's message box.
    void BpFilter(float highCut, float lowCut);

private:
    float** Traces = nullptr;
    int32_t DotCount = 0;
    int32_t ChCount = 0;
    float SampleDt = 0;
};

} // namespace tools
