#include "module/Exports.h"

#include "module/ExportFrame.h"
#include "tools/bandpass/bpfilte.h"
#include "tools/datacut/DataCut.h"
#include "tools/extract/FrmExtract.h"
#include "tools/resample/ReSample.h"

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
void BandFilt(float** Traces, int32_t ChCount, int32_t DotCount, float SampleDt) {
    // The dialog takes the sample count before the trace count.
    module::RunToolDialog<tools::TFrmBpFilt>(Traces, DotCount, ChCount, SampleDt);
}

int LastCallStatus() {
    return static_cast<int>(lastCall);
}
}
