// The three file dialogs through the Qt back end's real widgets: browse, type, edit cells, OK.

#include "QtUi.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "forms/Application.h"
#include "module/Exports.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QtTest/QTest>
#include <filesystem>
#include <gtest/gtest.h>

using namespace qttest;
using namespace testsupport;

namespace {

// The filter in Qt's form, as the boxes record it: the description, then the patterns once more in
// brackets.
constexpr const char* kFilter = "SEGY数据(*.sgy,*.segy) (*.sgy *.segy)";

// The expected record of a file box: its filter, then the name it showed on opening, which is
// empty on a first browse.
std::string Open(const std::string& shown) {
    return std::string("open ") + kFilter + " | " + shown;
}

std::string Message(const std::string& text) {
    return "message " + forms::Application().Title() + " | " + text;
}

// Checks an edit's shown text as a step.
QtUi::Step Shows(const char* edit, const std::string& text) {
    // The text is captured by value, because the step runs after this function has returned.
    return Check([edit, text](QWidget& window) {
        if (auto* widget = Find<QLineEdit>(window, edit)) {
            EXPECT_EQ(widget->text().toStdString(), text) << edit;
        }
    });
}

class QtFileDialogs : public ::testing::Test {
protected:
    // Must stay above source, whose initialiser calls it: members are set up in the order of their
    // declaration.
    TempDir dir;
    std::string source = dir.File("in.sgy");
    QtUi ui;
};

} // namespace

TEST_F(QtFileDialogs, SampleCutThroughTheWidgets) {
    WriteBytes(source, MakeSegy({.ns = 1500, .traces = 3}));
    // Queued names are handed out in order, the first to Button1's box and the second to
    // Button2's.
    ui.Choose(source);
    ui.Choose(dir.File("cut.dat")); // written as cut.sgy
    ui.Run(DataCut, {Click("Button1"), Shows("EdtSourceFile", source), Shows("EdtOldNs", "1500"),
                     Click("Button2"), Shows("EdtOutputFile", dir.File("cut.dat")),
                     Type("EdtNewNs", "1000"), Click("OK")});
    // The second browse shows the name chosen in the first.
    EXPECT_EQ(ui.boxes,
              (std::vector<std::string>{Open(""), Open(source), Message("数据截取完毕!")}));
    // A SEG-Y file has 3600 bytes of headers, then 240 bytes of header before the samples of a
    // trace. Three traces cut from 1500 to 1000 four-byte samples give 3600 + 3 * 4240 = 16320.
    EXPECT_EQ(ReadBytes(dir.File("cut.sgy")).size(), 3600u + 3 * (240 + 1000 * 4));
}

TEST_F(QtFileDialogs, AnErrorInOKShowsWithTheErrorIconAndTheDialogCloses) {
    // No file is chosen, so no other box comes first. The list of steps has no Cancel: the run
    // ends because the failed OK closes the dialog.
    ui.Run(DataCut, {Type("EdtNewNs", "abc"), Click("OK")});
    EXPECT_EQ(ui.boxes, std::vector<std::string>{"error " + forms::Application().Title() +
                                                 " | 'abc' is not a valid integer value."});
}

TEST_F(QtFileDialogs, ResamplingThroughTheWidgets) {
    WriteBytes(source, MakeSegy({.ns = 100, .dt = 1000, .traces = 2}));
    ui.Choose(source);
    ui.Choose(dir.File("out.sgy"));
    ui.Run(ReSample, {Click("Button1"), Shows("EdtOldDt", "1000"), Click("Button2"),
                      Type("EdtNewDt", "4000"), Click("OK")});
    EXPECT_TRUE(ui.Has(Message("数据重采样完毕!"))) << ui.Boxes();
    // Going from an interval of 1000 to 4000 keeps a quarter of the samples, 100 / 4 = 25 a trace,
    // so the file has 3600 + 2 * 340 = 4280 bytes.
    EXPECT_EQ(ReadBytes(dir.File("out.sgy")).size(), 3600u + 2 * (240 + 25 * 4));
}

TEST_F(QtFileDialogs, TheCloseBoxEndsTheRunWithoutWork) {
    WriteBytes(source, MakeSegy({.ns = 100, .traces = 2}));
    ui.Choose(source);
    ui.Choose(dir.File("out.sgy"));
    // Everything OK would need is filled in, so the missing output comes from the way the dialog
    // was closed.
    ui.Run(DataCut, {Click("Button1"), Click("Button2"), Type("EdtNewNs", "10"), CloseBox()});
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.sgy")));
}

TEST_F(QtFileDialogs, ExtractionAsksTracesPerShotAndTakesTypedRanges) {
    WriteBytes(source,
               MakeSegy({.ns = 10, .tracesPerRecord = 0, .traces = 6, .ffid = [](int32_t t) {
                             // Integer division raises the shot number by one at every second
                             // trace, so at two traces a shot the three rows run from -7 to -5.
                             return -7 + t / 2;
                         }}));
    ui.Choose(source);
    // With tracesPerRecord at 0 the dialog asks for the traces per shot; 6 traces at 2 a shot make
    // the three rows expected below.
    ui.Answer("2");
    ui.Choose(dir.File("out.sgy"));
    auto table = Check([](QWidget& window) {
        auto* view = Find<QTableView>(window, "GridTrace");
        ASSERT_TRUE(view);
        ASSERT_EQ(view->model()->rowCount(), 3);
        const QStringList headings{"序号", "炮号", "起始道号", "结束道号"};
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(view->model()->headerData(column, Qt::Horizontal), headings[column]);
        // CellText takes the column first and counts the heading as row 0, so (0, 3) is the third
        // data row, which the model calls row 2.
        EXPECT_EQ(CellText(window, "GridTrace", 0, 3), "3");
        EXPECT_EQ(CellText(window, "GridTrace", 1, 1), "-7");
        EXPECT_EQ(CellText(window, "GridTrace", 1, 3), "-5");
    });
    // A fixed cell opens no editor: the typing goes nowhere.
    auto fixedCellRefuses = Check([](QWidget& window) {
        auto* view = Find<QTableView>(window, "GridTrace");
        ASSERT_TRUE(view);
        // The model's order is row, then column, without the heading: this is the grid's cell (1,
        // 1).
        const QModelIndex fixed = view->model()->index(0, 1);
        DoubleClick(*view, fixed);
        // While a cell is being edited the view gives its editor as the index widget, so null
        // means none was opened.
        EXPECT_EQ(view->indexWidget(fixed), nullptr);
    });
    ui.Run(ExtractData,
           {Click("Button1"), table, fixedCellRefuses, Click("Button2"),
            EditCell("GridTrace", 2, 1, "2"), EditCell("GridTrace", 3, 1, "2"),
            EditCell("GridTrace", 2, 3, "1"), EditCell("GridTrace", 3, 3, "2"),
            Check([](QWidget& window) { EXPECT_EQ(CellText(window, "GridTrace", 3, 3), "2"); }),
            Click("OK")});
    EXPECT_EQ(ui.boxes, (std::vector<std::string>{Open(""), "input 提示 | 输入每炮的道数 | ",
                                                  Open(source), Message("数据抽取完毕!")}));
    // Row 1 asks for traces 2 to 2 and row 3 for 1 to 2, while row 2 is left without a range: 1 +
    // 2 = 3 traces of 10 samples.
    EXPECT_EQ(ReadBytes(dir.File("out.sgy")).size(), 3600u + 3 * (240 + 10 * 4));
}

TEST_F(QtFileDialogs, TypedRangesComeBackWhenTheTableGrowsAgain) {
    const std::string small = dir.File("small.sgy");
    // At two traces a shot this file fills 8 / 2 = 4 rows and the small one 4 / 2 = 2. The count
    // is in the file, so no question has to be answered.
    WriteBytes(source, MakeSegy({.ns = 10, .tracesPerRecord = 2, .traces = 8}));
    WriteBytes(small, MakeSegy({.ns = 10, .tracesPerRecord = 2, .traces = 4}));
    for (const std::string& path : {source, small, source})
        ui.Choose(path);
    auto lines = [](int expected) {
        return Check([expected](QWidget& window) {
            if (auto* view = Find<QTableView>(window, "GridTrace")) {
                EXPECT_EQ(view->model()->rowCount(), expected);
            }
        });
    };
    ui.Run(ExtractData,
           {Click("Button1"), EditCell("GridTrace", 2, 4, "1"), EditCell("GridTrace", 3, 4, "2"),
            Click("Button1"), lines(2), Click("Button1"), lines(4), Check([](QWidget& window) {
                // Row 4 was out of the table while the small file was loaded, so the grid has to
                // keep the texts of rows beyond its count.
                EXPECT_EQ(CellText(window, "GridTrace", 2, 4), "1");
                EXPECT_EQ(CellText(window, "GridTrace", 3, 4), "2");
            }),
            Click("Cancel")});
}
