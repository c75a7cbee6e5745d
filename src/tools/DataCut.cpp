/*
 * Connects the sample-cut form to CutSamples: the constructor binds the edits by name, and Run
 * passes both sample counts on and returns the outcome's text.
 */
#include "tools/DataCut.h"

#include "DataCut_dfm.h"
#include "tools/DataCutRun.h"

namespace tools {

TFrmDataCut::TFrmDataCut(forms::TComponent* owner) : TSourceValueForm(owner) {
    BindField("EdtOldNs", EdtOldNs);
    BindField("EdtNewNs", EdtNewNs);
    LoadDescription(DataCutDfm());
}

std::string TFrmDataCut::Run(int32_t newNs) {
    const int32_t oldNs = SourceValue;
    return TraceFileMessage(CutSamples(SourceFile, OutputFile, BinHead, oldNs, newNs),
                            DataCutTexts);
}

} // namespace tools
