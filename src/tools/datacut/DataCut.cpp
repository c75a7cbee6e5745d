/*
 * Connects the sample-cut dialog to CutSamples: the base form fills BinHead and SourceValue from
 * the chosen source and hands the typed number to Run, whose returned text it shows.
 */
#include "tools/datacut/DataCut.h"

#include "DataCut_dfm.h"
#include "tools/datacut/CutSamples.h"
#include "tools/datacut/DataCutTexts.h"

namespace tools {

TFrmDataCut::TFrmDataCut(forms::TComponent* owner) : TSourceValueForm(owner) {
    BindField("EdtOldNs", EdtOldNs);
    BindField("EdtNewNs", EdtNewNs);
    LoadDescription(DataCutDfm());
}

const ToolTexts& TFrmDataCut::Texts() const {
    return DataCutTexts;
}

std::string TFrmDataCut::Run(int32_t newNs) {
    const int32_t oldNs = SourceValue;
    return FileRunMessage(CutSamples(SourceFile, OutputFile, BinHead, oldNs, newNs), DataCutTexts,
                          OutputFile);
}

} // namespace tools
