#pragma once
// A dialog laid out like the spectrum dialog, holding every control of the chart platform,
// with handlers that work them as that dialog does: a step of the up-down moves a trace number
// between 1 and the trace count, the kind, the tick and OK redraw a straight line whose slope
// shows what was chosen, Save writes the chart as a bitmap file.

#include "chart/Chart.h"
#include "chart/FastLineSeries.h"
#include "forms/Forms.h"

#include <string>

namespace testsupport {

class TFrmChartProbe : public forms::TForm {
public:
    // Registers the chart classes before it loads.
    TFrmChartProbe(forms::TComponent* owner, int traces);

    forms::TPanel* Panel1 = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TEdit* EdtChNo = nullptr;
    forms::TUpDown* UpDownChNo = nullptr;
    forms::TButton* OK = nullptr;
    forms::TButton* Cancel = nullptr;
    forms::TButton* SaveToBmp = nullptr;
    forms::TComboBox* CbxFreqType = nullptr;
    forms::TCheckBox* ChkYaxisDB = nullptr;
    forms::TPanel* Panel2 = nullptr;
    chart::TChart* ChartFFT = nullptr;
    chart::TFastLineSeries* Series1 = nullptr;
    forms::TSavePictureDialog* SavePictureDialog1 = nullptr;

    int traces;
    int chNo = 1;
    // What ran, one word a handler: "draw", "step", "save", "query".
    std::string log;

    // Points (0, 0) to (10, 10·slope), slope = trace · (kind + 1), negated when ticked; none
    // for no kind.
    void Draw();
};

} // namespace testsupport
