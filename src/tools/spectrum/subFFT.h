#pragma once
// The spectrum dialog: shows the amplitude, power or phase spectrum of one sample window of one
// of the host's traces in a chart, and saves the chart as a bitmap file. The host's samples are
// only read; the dialog keeps the host's pointers for its lifetime and owns its work arrays.

#include "chart/Chart.h"
#include "chart/FastLineSeries.h"
#include "forms/Forms.h"
#include "rtl/Exceptions.h"
#include "tools/spectrum/SpectrumTexts.h"
#include "tools/spectrum/SpectrumWork.h"

#include <cstdint>

namespace tools {

// The constructor's answer when the four work arrays cannot be had: the dialog cannot draw, so
// it is not shown.
class EWorkArraysUnavailable : public rtl::Exception {
public:
    EWorkArraysUnavailable() : Exception(MsgSpectrumNoMemory) {}
};

class TFrmFFT : public forms::TForm {
public:
    // The trace set in the export's order. Throws EWorkArraysUnavailable (before the create
    // event) when the work arrays for a window of the whole trace cannot be allocated.
    TFrmFFT(forms::TComponent* owner, float** traces, int32_t chCount, int32_t dotCount,
            float sampleDt);
    ~TFrmFFT() override;

    forms::TPanel* Panel1 = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TEdit* EdtChNo = nullptr;
    forms::TUpDown* UpDownChNo = nullptr;
    forms::TLabel* Label2 = nullptr;
    forms::TEdit* EdtBeginDot = nullptr;
    forms::TLabel* Label3 = nullptr;
    forms::TEdit* EdtEndDot = nullptr;
    forms::TLabel* Label4 = nullptr;
    forms::TEdit* EdtBeginFreq = nullptr;
    forms::TLabel* Label5 = nullptr;
    forms::TEdit* EdtEndFreq = nullptr;
    forms::TButton* OK = nullptr;
    forms::TButton* Cancel = nullptr;
    forms::TButton* SaveToBmp = nullptr;
    forms::TLabel* Label6 = nullptr;
    forms::TComboBox* CbxFreqType = nullptr;
    forms::TPanel* Panel2 = nullptr;
    chart::TChart* ChartFFT = nullptr;
    chart::TFastLineSeries* Series1 = nullptr;
    forms::TCheckBox* ChkYaxisDB = nullptr;
    forms::TSavePictureDialog* SavePictureDialog1 = nullptr;

    // One trace lower for btNext, one higher for btPrev, within 1 .. ChCount, then a draw;
    // nothing at all at either end.
    void UpDownChNoClick(forms::TObject* sender, forms::TUDBtnType button);
    // The default texts, the up-down's maximum, and the opening draw.
    void FormCreate(forms::TObject* sender);
    void OKClick(forms::TObject* sender);
    // Releases the work arrays: the dialog is closing and draws no more.
    void FormCloseQuery(forms::TObject* sender, bool& canClose);
    void CbxFreqTypeChange(forms::TObject* sender);
    void CancelClick(forms::TObject* sender);
    void ChkYaxisDBClick(forms::TObject* sender);
    // Writes the chart as last drawn under the chosen name with the extension ".bmp".
    void SaveToBmpClick(forms::TObject* sender);

    // What the last draw read (or the last step set), counted from 1, and the work arrays.
    int32_t CurrentBeginDot() const { return BeginDot; }
    int32_t CurrentEndDot() const { return EndDot; }
    int32_t CurrentChNo() const { return ChNo; }
    const SpectrumWork& WorkArrays() const { return Work; }

private:
    // Reads the window, the frequency range and the trace number, each stored as soon as it
    // converts, then draws; a text that is no number raises the conversion error, a request
    // outside the trace or the work arrays is refused in the message box, and either way the
    // chart keeps its curve.
    void DrawSpectrum();

    int32_t BeginDot = 0;
    int32_t EndDot = 0;
    int32_t ChNo = 0;
    int32_t ChCount = 0;
    int32_t DotCount = 0;
    float** Traces = nullptr;
    // BufRe, BufIm, SpecRe and SpecIm, FFTLen doubles each.
    SpectrumWork Work;
    float SampleDt = 0;
};

} // namespace tools
