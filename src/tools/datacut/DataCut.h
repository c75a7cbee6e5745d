#pragma once
// The sample-cut dialog: shows the source's samples per trace, takes the number to keep, and
// writes every trace with only that many samples.

#include "tools/filetool/SourceValueForm.h"

namespace tools {

class TFrmDataCut : public TSourceValueForm {
public:
    explicit TFrmDataCut(forms::TComponent* owner);

    forms::TEdit* EdtOldNs = nullptr;
    forms::TEdit* EdtNewNs = nullptr;

private:
    forms::TEdit& ShownEdit() override { return *EdtOldNs; }
    forms::TEdit& TypedEdit() override { return *EdtNewNs; }
    int32_t HeaderValue(const segy::SegyBinHead& head) const override { return head.Ns(); }
    const ToolTexts& Texts() const override;
    std::string Run(int32_t newNs) override;
};

} // namespace tools
