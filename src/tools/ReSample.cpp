/*
 * Connects the resampling form to ReSampleTraces: the constructor binds the edits by name, and Run
 * passes the old and new dt on and returns the outcome's text.
 */
#include "tools/ReSample.h"

#include "ReSample_dfm.h"
#include "tools/ReSampleRun.h"

namespace tools {

TFrmReSample::TFrmReSample(forms::TComponent* owner) : TSourceValueForm(owner) {
    BindField("EdtOldDt", EdtOldDt);
    BindField("EdtNewDt", EdtNewDt);
    LoadDescription(ReSampleDfm());
}

std::string TFrmReSample::Run(int32_t newDt) {
    const int32_t oldDt = SourceValue;
    return TraceFileMessage(ReSampleTraces(SourceFile, OutputFile, BinHead, oldDt, newDt),
                            ReSampleTexts);
}

} // namespace tools
