// The grid's table model under Qt's own model checks, through count changes and edits.

#include "backends/qt/GridModel.h"
#include "backends/qt/UserActionQueue.h"
#include "forms/Form.h"
#include "forms/StringGrid.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// QApplication holds on to argc by reference and to argv, so both must outlive it.
int argc = 1;
char arg0[] = "grid_model_tests";
char* argv[] = {arg0, nullptr};

TEST(GridModel, PassesTheModelTesterThroughCountChangesAndEdits) {
    QApplication app(argc, argv);
    forms::TForm form(nullptr);
    auto* grid = new forms::TStringGrid(&form);
    grid->SetColCount(4);
    grid->SetRowCount(3);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetCells(0, 0, "序号");
    grid->SetCells(2, 1, "7");
    qtbackend::UserActionQueue actions(form);
    qtbackend::GridModel model(*grid, actions, nullptr);
    // The tester listens to the model's signals, so it also checks the Sync calls below; Fatal
    // aborts on the first broken rule.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Fixed rows become the header and are left out, 3 - 1 = 2, while the fixed column stays among
    // the 4 columns.
    EXPECT_EQ(model.rowCount({}), 2);
    EXPECT_EQ(model.columnCount({}), 4);
    // The grid takes column then row, the model row then column: grid cell (2, 1) is model index
    // (0, 2).
    EXPECT_EQ(model.data(model.index(0, 2), Qt::DisplayRole).toString(), "7");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "序号");
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

    grid->SetRowCount(40);
    grid->SetColCount(2);
    model.Sync();
    EXPECT_EQ(model.rowCount({}), 39);
    EXPECT_EQ(model.columnCount({}), 2);
    grid->SetFixedRows(2);
    model.Sync();
    EXPECT_EQ(model.rowCount({}), 38);
    grid->SetRowCount(1);
    grid->SetFixedRows(1);
    // One row, and that one fixed, leaves 1 - 1 = 0 rows.
    model.Sync();
    EXPECT_EQ(model.rowCount({}), 0);
}

} // namespace
