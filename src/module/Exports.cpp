#include "module/Exports.h"

#include "module/ExportFrame.h"
#include "tools/DataCut.h"
#include "tools/FrmExtract.h"
#include "tools/ReSample.h"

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
}
