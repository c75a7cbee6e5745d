#pragma once
// The module's exports, under their plain names.

#include <cstdint>

extern "C" {

void ExtractData();
void ReSample();
void DataCut();
// Filters the host's traces in place: Traces holds ChCount pointers to DotCount samples each,
// SampleDt is in seconds. Afterwards the traces may be filtered, partly filtered or unchanged.
void BandFilt(float** Traces, int32_t ChCount, int32_t DotCount, float SampleDt);

// One pointer per dialog class; the exports keep their dialogs in locals, so these stay null.
extern void* _FrmDataExtract;
extern void* _FrmReSample;
extern void* _FrmDataCut;
extern void* _FrmFFT;
extern void* _FrmBpFilt;
}
