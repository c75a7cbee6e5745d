/*
 * Runs the extraction dialog around one shared state, Geometry. A chosen source goes through
 * ReadShotTable into Geometry and into grid columns 0 and 1; OK then hands Geometry to
 * RunExtraction, which fetches the typed ranges from columns 2 and 3 through a callback. A load
 * has to complete before OK can write anything, because RunExtraction refuses a Geometry whose
 * describesSource is false.
 */
#include "tools/extract/FrmExtract.h"

#include "FrmExtract_dfm.h"
#include "forms/Dialogs.h"
#include "rtl/Convert.h"
#include "rtl/Paths.h"
#include "tools/extract/ExtractTexts.h"
#include "tools/extract/ReadShotTable.h"
#include "tools/extract/RunExtraction.h"

#include <algorithm>
#include <limits>

namespace tools {

TFrmDataExtract::TFrmDataExtract(forms::TComponent* owner) : TFileToolForm(owner) {
    BindField("GridTrace", GridTrace);
    BindField("Label1", Label1);
    BindField("Label2", Label2);
    BindHandler("FormShow", [this](forms::TObject* sender) { FormShow(sender); });
    BindHandler("OKClick", [this](forms::TObject* sender) { OKClick(sender); });
    LoadDescription(FrmExtractDfm());
}

void TFrmDataExtract::FormShow(forms::TObject*) {
    for (int column = 0; column < 4; ++column)
        GridTrace->SetCells(column, 0, GridHeadings[column]);
}

void TFrmDataExtract::LoadShotTable() {
    // SourceFile names the new choice already, so until this load completes nothing loaded
    // describes it.
    Geometry.describesSource = false;
    ShotTable table = ReadShotTable(SourceFile, [] {
        return forms::InputBox(MsgAskTracesPerShotCaption, MsgAskTracesPerShot, "");
    });
    if (table.outcome != ShotTableOutcome::Loaded) {
        forms::ShowMessageBox(ShotTableMessage(table.outcome));
        return;
    }
    Geometry = table.geometry;
    // One row more than there are shots, for the headings in row 0: 120 shots make 121 rows. The
    // lower clamp keeps the heading row when shotCount is zero or negative.
    const int64_t rows = int64_t{Geometry.shotCount} + 1;
    GridTrace->SetRowCount(
        static_cast<int>(std::clamp<int64_t>(rows, 1, std::numeric_limits<int>::max())));
    const int shots = static_cast<int>(table.shotNumbers.size());
    for (int r = 1; r <= shots; ++r)
        GridTrace->SetCells(0, r, rtl::IntToStr(r));
    for (int i = 0; i < shots; ++i)
        GridTrace->SetCells(1, i + 1, rtl::IntToStr(table.shotNumbers[i]));
}

void TFrmDataExtract::OutputChosen() {
    // This only warns: OutputFile stays as chosen, and OK can still run with it.
    if (rtl::FileExists(OutputFile))
        forms::ShowMessageBox(MsgOutputExists);
}

void TFrmDataExtract::OKClick(forms::TObject*) {
    // A cell text that StrToInt rejects throws out of this call, so the message below is not
    // reached.
    const ExtractResult result =
        RunExtraction(SourceFile, OutputFile, Geometry, [this](int32_t column, int32_t row) {
            return GridTrace->Cells(column, row);
        });
    forms::ShowMessageBox(ExtractMessage(result, Geometry.tracesPerShot, OutputFile));
}

} // namespace tools
