#include "module/Exports.h"

#include "forms/Dialogs.h"
#include "module/ExportFrame.h"
#include "tools/bandpass/bpfilte.h"
#include "tools/datacut/DataCut.h"
#include "tools/extract/FrmExtract.h"
#include "tools/resample/ReSample.h"
#include "tools/spectrum/ComputeSpectrum.h"
#include "tools/spectrum/subFFT.h"

#include <memory>
#include <string>

namespace {

module::CallStatus lastCall = module::CallStatus::Ran;

} // namespace

void module::SetLastCallStatus(CallStatus status) noexcept {
    lastCall = status;
}

extern "C" {

void* _FrmDataExtract = nullptr;
void* _FrmReSample = nullptr;
void* _FrmDataCut = nullptr;
void* _FrmFFT = nullptr;
void* _FrmBpFilt = nullptr;

void ExtractData() {
    module::RunToolDialog<tools::TFrmDataExtract>();
}
void ReSample() {
    module::RunToolDialog<tools::TFrmReSample>();
}
void DataCut() {
    module::RunToolDialog<tools::TFrmDataCut>();
}
void FunFFT(float** Traces, int32_t ChCount, int32_t DotCount, float SampleDt) {
    module::RunExport([&] {
        // A trace set that the dialog cannot show, or no memory for its work arrays: a message
        // in place of the dialog, and the host's samples untouched.
        const std::string refusal = tools::TraceSetRefusal(Traces, ChCount, DotCount, SampleDt);
        if (!refusal.empty()) {
            forms::ShowMessageBox(refusal);
            return;
        }
        std::unique_ptr<tools::TFrmFFT> dialog;
        try {
            dialog = forms::CreateForm<tools::TFrmFFT>(forms::Application().MainForm(), Traces,
                                                       ChCount, DotCount, SampleDt);
        } catch (const tools::EWorkArraysUnavailable& error) {
            forms::ShowMessageBox(error.Message());
            return;
        }
        dialog->ShowModal();
    });
}
void BandFilt(float** Traces, int32_t ChCount, int32_t DotCount, float SampleDt) {
    // The dialog takes the sample count before the trace count.
    module::RunToolDialog<tools::TFrmBpFilt>(Traces, DotCount, ChCount, SampleDt);
}

int LastCallStatus() {
    return static_cast<int>(lastCall);
}
}
