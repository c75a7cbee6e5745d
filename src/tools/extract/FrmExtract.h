#pragma once
// The extraction dialog: lists the source's shot records in a table, one row each, into which
// the user types the first and last trace to keep of each shot; OK writes those traces.

#include "forms/Label.h"
#include "forms/StringGrid.h"
#include "tools/extract/ShotGeometry.h"
#include "tools/filetool/FileToolForm.h"

namespace tools {

class TFrmDataExtract : public TFileToolForm {
public:
    explicit TFrmDataExtract(forms::TComponent* owner);

    forms::TStringGrid* GridTrace = nullptr;
    forms::TLabel* Label1 = nullptr;
    forms::TLabel* Label2 = nullptr;

    void FormShow(forms::TObject* sender);
    // The source loader: the geometry, and the sequence and shot numbers of columns 0 and 1.
    // A failed load keeps the table and geometry as they were, but a run then refuses them,
    // since they describe another source than the one chosen.
    void LoadShotTable();
    void OKClick(forms::TObject* sender);

private:
    void LoadSource() override { LoadShotTable(); }
    void OutputChosen() override;

    ShotGeometry Geometry; // BinHead, TracesPerShot, Ns, BytesPerSample and ShotCount
};

} // namespace tools
