#pragma once
// The module's exports, under their plain names.

extern "C" {

void ExtractData();
void ReSample();
void DataCut();

// One pointer per dialog class; the exports keep their dialogs in locals, so these stay null.
extern void* _FrmDataExtract;
extern void* _FrmReSample;
extern void* _FrmDataCut;
extern void* _FrmFFT;
extern void* _FrmBpFilt;
}
