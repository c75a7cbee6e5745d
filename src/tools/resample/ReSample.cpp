/*
 * Connects the resampling dialog's two edits and its texts to ReSampleTraces and turns the outcome
 * into a message.
 */
#include "tools/resample/ReSample.h"

#include "ReSample_dfm.h"
#include "tools/resample/ReSampleTexts.h"
#include "tools/resample/ReSampleTraces.h"

namespace tools {

TFrmReSample::TFrmReSample(forms::TComponent* owner) : TSourceValueForm(owner) {
    BindField("EdtOldDt", EdtOldDt);
    BindField("EdtNewDt", EdtNewDt);
    LoadDescription(ReSampleDfm());
}

const ToolTexts& TFrmReSample::Texts() const {
    return ReSampleTexts;
}

std::string TFrmReSample::Run(int32_t newDt) {
    // The old interval comes from the loaded header field, not from the text in EdtOldDt.
    const int32_t oldDt = SourceValue;
    return FileRunMessage(ReSampleTraces(SourceFile, OutputFile, BinHead, oldDt, newDt),
                          ReSampleTexts, OutputFile);
}

} // namespace tools
