#pragma once
// The module's exports, under their plain names.

#include <cstdint>

extern "C" {

void ExtractData();
void ReSample();
void DataCut();
// Shows the spectrum of a window of one of the host's traces: Traces holds ChCount pointers to
// DotCount samples each, SampleDt is in seconds. The samples are only read.
void FunFFT(float** Traces, int32_t ChCount, int32_t DotCount, float SampleDt);
// Filters the host's traces in place: Traces holds ChCount pointers to DotCount samples each,
// SampleDt is in seconds. Afterwards the traces may be filtered, partly filtered or unchanged.
void BandFilt(float** Traces, int32_t ChCount, int32_t DotCount, float SampleDt);

// How the last tool call of this process ended: 0 its dialog ran until it closed; 1 the dialog
// could not run ("seistools: ..." on stderr); 2 a user-interface script did not fit the dialog
// ("script error: ..." on stderr). 0 before any call. Not one of the tools: the stand-in host
// reads it to pick its exit code.
int LastCallStatus();

// One pointer per dialog class; the exports keep their dialogs in locals, so these stay null.
extern void* _FrmDataExtract;
extern void* _FrmReSample;
extern void* _FrmDataCut;
extern void* _FrmFFT;
extern void* _FrmBpFilt;
}
