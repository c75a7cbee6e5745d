// The scripted back end on a dialog with every control of the chart platform: each action and
// each dump, the save-picture dialog, a real bitmap file drawn offscreen, and scripts that do
// not fit.

#include "ChartProbe.h"
#include "ScriptedUi.h"
#include "TempDir.h"

#include "backends/script/ScriptError.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>

using formstest::ScriptedUi;
using testsupport::TFrmChartProbe;

namespace {

// Wraps the path without escaping anything, which is enough for paths that contain no quotes or
// backslashes.
std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

} // namespace

TEST(ScriptChartControls, PlaysAndDumpsEveryControlAndSavesTheChart) {
    testsupport::TempDir dir;
    // The name has another extension on purpose: the checks at the end expect spectrum.bmp to be
    // written and this file not to exist.
    const std::string chosen = dir.File("spectrum.png");
    ScriptedUi ui("dump Panel1\ndump Panel2\ndump ChartFFT\ndump Series1\n"
                  "arrow UpDownChNo left\n" // 0 to 3: a step down from trace 1, which stays
                  "arrow UpDownChNo left\n" // 3 to 2: a step up, to trace 2
                  "dump UpDownChNo\ndump EdtChNo\n"
                  "select CbxFreqType 1\ndump CbxFreqType\n"
                  "type CbxFreqType \"功率\"\ndump CbxFreqType\ndump Series1\n"
                  "select CbxFreqType 2\nclick ChkYaxisDB\ndump ChkYaxisDB\ndump Series1\n"
                  "click SaveToBmp\nchoose " +
                  Quoted(chosen) +
                  "\n"
                  "click SaveToBmp\ncancel\ndump SavePictureDialog1\n"
                  "click Cancel\n");
    auto form = forms::CreateForm<TFrmChartProbe>(nullptr, 3);
    EXPECT_EQ(form->ShowModal(), forms::mrCancel);
    EXPECT_EQ(ui.Error(), "");
    // Panels and chart are dumped with left, top, width and height. The chart fills Panel2 less
    // one pixel on each side: 566 - 2 = 564 and 453 - 2 = 451. The typed text matches no item of
    // the combo box, so its index is -1 and the series is empty. With the last item and the
    // decibel box, y falls by 6 for each step of x, down to -60 at 10. The cancelled second save
    // leaves the dialog's earlier file name in place.
    EXPECT_EQ(ui.Transcript(),
              "show \"频谱分析\"\n"
              "dump Panel1 \"\" 0 0 193 453\n"
              "dump Panel2 \"\" 193 0 566 453\n"
              "dump ChartFFT \"频谱分析\" 1 1 564 451\n"
              "dump Series1 11 0,0 1,1 2,2 3,3 4,4 5,5 6,6 7,7 8,8 9,9 10,10\n"
              "dump UpDownChNo 2 0 3\n"
              "dump EdtChNo \"2\"\n"
              "dump CbxFreqType 1 \"功率谱\"\n"
              "dump CbxFreqType -1 \"功率\"\n"
              "dump Series1 0\n"
              "dump ChkYaxisDB checked \"纵坐标DB表示\"\n"
              "dump Series1 11 0,-0 1,-6 2,-12 3,-18 4,-24 5,-30 6,-36 7,-42 8,-48 9,-54 10,-60\n"
              "choose " +
                  Quoted(chosen) +
                  "\n"
                  "cancel\n"
                  "dump SavePictureDialog1 " +
                  Quoted(chosen) +
                  "\n"
                  "closed 2\n");
    // The first draw is the opening one. The first step stays at trace 1 and draws nothing, and
    // the second draws trace 2. The four draws that follow come from the two selections, the typed
    // text and the check box. Both saves are logged, the cancelled one too, and the query comes
    // from Cancel.
    EXPECT_EQ(form->log, "draw;step;step;draw;draw;draw;draw;draw;save;save;query;");
    // Drawn offscreen at the size the layout gave the chart.
    const QImage image(QString::fromStdString(dir.File("spectrum.bmp")), "BMP");
    EXPECT_EQ(image.size(), QSize(564, 451));
    EXPECT_FALSE(std::filesystem::exists(chosen));
}

TEST(ScriptChartControls, AChartThatCannotBeSavedIsAnErrorAndTheDialogGoesOn) {
    // An ordinary error from a handler goes into the transcript as an "error" line, unlike a
    // ScriptError, which ends the run. The dump after it still works, and the end of the script
    // then closes the form with 2.
    ScriptedUi ui("click SaveToBmp\nchoose /no/such/folder/x\ndump EdtChNo\n");
    auto form = forms::CreateForm<TFrmChartProbe>(nullptr, 3);
    form->ShowModal();
    EXPECT_EQ(ui.Transcript(), "show \"频谱分析\"\nchoose \"/no/such/folder/x\"\n"
                               "error \"Cannot create file /no/such/folder/x.bmp.\"\n"
                               "dump EdtChNo \"1\"\nclosed 2\n");
}

TEST(ScriptChartControls, StopsAtScriptsThatDoNotFitTheNewControls) {
    // Items count from 0, so with three of them 3 is the first number without an item. A dump can
    // show -1 for no selection, but select does not accept it as an item number.
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"select CbxFreqType 3", "line 1: CbxFreqType has no item 3"},
        {"select CbxFreqType -1", "line 1: select needs an item number"},
        {"select EdtChNo 0", "line 1: EdtChNo is a TEdit: select needs a combo box"},
        {"arrow UpDownChNo up", "line 1: arrow needs left or right on UpDownChNo"},
        {"arrow EdtChNo left", "line 1: EdtChNo is a TEdit: arrow needs an up-down control"},
        {"click Panel1", "line 1: Panel1 is a TPanel: click needs a button or a check box"},
        {"type ChkYaxisDB x",
         "line 1: ChkYaxisDB is a TCheckBox: type needs an edit or a combo box"},
        {"type Series1 x",
         "line 1: Series1 is a TFastLineSeries: type needs an edit or a combo box"},
        {"click SaveToBmp\nclick OK",
         "line 2: the save-picture dialog asks for choose or cancel, not click"},
        {"click SaveToBmp", "end of script: the save-picture dialog asks for choose or cancel"},
    };
    // A new back end and a new form for each case, so that no failure or changed control carries
    // over.
    for (const Case& c : cases) {
        ScriptedUi ui(c.script);
        auto form = forms::CreateForm<TFrmChartProbe>(nullptr, 3);
        EXPECT_THROW(form->ShowModal(), script::ScriptError) << c.script;
        EXPECT_EQ(ui.Error(), c.error) << c.script;
    }
}

TEST(ScriptChartControls, AVerticalUpDownTakesUpAndDown) {
    // The position starts at 0, so up gives 1 and down returns to 0. The last line uses a word
    // that belongs to the horizontal control and has to fail.
    ScriptedUi ui("arrow UpDownChNo up\ndump UpDownChNo\narrow UpDownChNo down\n"
                  "dump UpDownChNo\narrow UpDownChNo left\n");
    auto form = forms::CreateForm<TFrmChartProbe>(nullptr, 3);
    // Set before the modal run, because the orientation decides which pair of words the arrow
    // action accepts.
    form->UpDownChNo->SetOrientation(forms::TUDOrientation::udVertical);
    EXPECT_THROW(form->ShowModal(), script::ScriptError);
    EXPECT_EQ(ui.Error(), "line 5: arrow needs down or up on UpDownChNo");
    EXPECT_EQ(ui.Transcript(), "show \"频谱分析\"\ndump UpDownChNo 1 0 3\ndump UpDownChNo 0 0 3\n");
}
