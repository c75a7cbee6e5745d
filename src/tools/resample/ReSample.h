#pragma once
// The resampling dialog: shows the source's sample interval, takes the new one, and writes every
// trace with every Factor-th sample.

#include "tools/filetool/SourceValueForm.h"

namespace tools {

class TFrmReSample : public TSourceValueForm {
public:
    explicit TFrmReSample(forms::TComponent* owner);

    forms::TEdit* EdtOldDt = nullptr;
    forms::TEdit* EdtNewDt = nullptr;

private:
    forms::TEdit& ShownEdit() override { return *EdtOldDt; }
    forms::TEdit& TypedEdit() override { return *EdtNewDt; }
    int32_t HeaderValue(const segy::SegyBinHead& head) const override { return head.Dt(); }
    const ToolTexts& Texts() const override;
    std::string Run(int32_t newDt) override;
};

} // namespace tools
