#pragma once
// A dialog class built the way the tools build theirs, from an embedded description.

#include "forms/Forms.h"

#include <string>
#include <vector>

namespace formstest {

class TFrmSample : public forms::TForm {
public:
    explicit TFrmSample(forms::TComponent* owner);

    forms::TLabel* Label1 = nullptr;
    forms::TStringGrid* GridTrace = nullptr;
    forms::TEdit* EdtSourceFile = nullptr;
    forms::TButton* OK = nullptr;
    forms::TButton* Cancel = nullptr;
    forms::TOpenDialog* OpenDlg = nullptr;

    std::vector<std::string> calls;
};

} // namespace formstest
