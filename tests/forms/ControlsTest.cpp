/*
 * Tests the standard controls, dialogs and forms by calling them directly. The open dialog and the
 * input box take their answers from a script, in the order they ask, and the transcript records
 * each exchange. Many controls get the form both as owner, which destroys them, and as parent,
 * which places them; some cases depend on those two links being separate.
 */
#include "ScriptedUi.h"

#include "forms/Forms.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace forms;
using formstest::ScriptedUi;

TEST(Button, CopiesItsResultIntoItsFormBeforeItsHandler) {
    TForm form(nullptr);
    auto* ok = new TButton(&form);
    ok->SetParent(&form);
    ok->SetModalResult(mrOk);
    int seen = -1;
    ok->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, ok);
        seen = form.ModalResult();
    };
    ok->Click();
    EXPECT_EQ(seen, mrOk);

    auto* browse = new TButton(&form); // owned by the form, not placed on it: still its form
    // This button has no result of its own, so its click writes mrNone over the mrOk left by the
    // first button.
    browse->Click();
    EXPECT_EQ(form.ModalResult(), mrNone);

    TButton loose(nullptr); // on no form at all: nothing to copy into, and its handler runs
    loose.SetModalResult(mrOk);
    TObject* clicked = nullptr;
    loose.OnClick = [&](TObject* sender) { clicked = sender; };
    loose.Click();
    EXPECT_EQ(clicked, &loose);
    EXPECT_EQ(loose.ModalResult(), mrOk);
}

TEST(OpenDialog, RemembersTheNameAndAddsTheDefaultExtension) {
    ScriptedUi ui("choose /d/in.sgy\ncancel\nchoose /d/out\nchoose /d.x/out\n");
    TOpenDialog dialog(nullptr);
    dialog.SetDefaultExt(".sgy");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/d/in.sgy");
    // A cancel returns false and leaves the name from the last successful choice.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/d/in.sgy");
    // The chosen name has no extension, so .sgy is added. The transcript still shows the name as
    // it was chosen.
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/d/out.sgy");
    // The extension may be given without its period. The period in the directory /d.x does not
    // count as an extension of the file.
    dialog.SetDefaultExt("sgy");
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/d.x/out.sgy");
    EXPECT_EQ(ui.Transcript(), "choose \"/d/in.sgy\"\ncancel\nchoose \"/d/out\"\n"
                               "choose \"/d.x/out\"\n");
}

TEST(OpenDialog, SplitsItsFilter) {
    TOpenDialog dialog(nullptr);
    // Fields between bars alternate between description and patterns, and semicolons split the
    // patterns. The comma inside the description separates nothing.
    dialog.SetFilter("SEGY数据(*.sgy,*.segy)|*.sgy;*.segy|All|*");
    auto entries = dialog.FilterEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Description, "SEGY数据(*.sgy,*.segy)");
    EXPECT_EQ(entries[0].Patterns, (std::vector<std::string>{"*.sgy", "*.segy"}));
    EXPECT_EQ(entries[1].Patterns, std::vector<std::string>{"*"});
}

TEST(StringGrid, KeepsCellsBeyondTheRowCount) {
    TStringGrid grid(nullptr);
    grid.SetColCount(4);
    grid.SetRowCount(21);
    grid.SetCells(2, 20, "5");
    grid.SetRowCount(11);
    EXPECT_EQ(grid.Cells(2, 20), "5");
    grid.SetRowCount(21);
    EXPECT_EQ(grid.Cells(2, 20), "5");
    // A cell that was never written reads as empty, however far past the counts it lies. A
    // negative index throws, on reading and on writing.
    EXPECT_EQ(grid.Cells(3, 1000000), "");
    EXPECT_THROW(grid.Cells(-1, 0), rtl::Exception);
    EXPECT_THROW(grid.SetCells(0, -1, "x"), rtl::Exception);
}

TEST(StringGrid, UserEditsOnlyShownCellsOutsideTheFixedOnes) {
    TStringGrid grid(nullptr);
    grid.SetColCount(4);
    grid.SetFixedCols(2);
    grid.SetRowCount(3);
    EXPECT_FALSE(grid.EditCell(2, 1, "x")); // no goEditing
    TGridOptions options = grid.Options();
    options.Include(TGridOption::goEditing);
    grid.SetOptions(options);
    struct Case {
        int col, row;
        bool editable;
    } cases[] = {{2, 1, true},  {3, 2, true},  {1, 1, false}, {2, 0, false},
                 {4, 1, false}, {2, 3, false}, {-1, 1, false}};
    // Columns 0 and 1 and row 0 are fixed, which leaves columns 2 and 3 and rows 1 and 2. Column 4
    // and row 3 equal the counts and so are already outside.
    for (const Case& c : cases)
        EXPECT_EQ(grid.EditCell(c.col, c.row, "t"), c.editable) << c.col << "," << c.row;
    EXPECT_EQ(grid.Cells(1, 1), "");
    grid.SetCells(0, 0, "序号"); // code writes the headings
    EXPECT_EQ(grid.Cells(0, 0), "序号");
}

TEST(StringGrid, CountsStayAtLeastOneAndCarryTheFixedCounts) {
    TStringGrid grid(nullptr);
    grid.SetRowCount(0);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.FixedRows(), 1); // the heading row alone
    EXPECT_FALSE(grid.CanEditCell(1, 0));
    grid.SetRowCount(30);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_THROW(grid.SetFixedCols(6), rtl::Exception);
}

TEST(InputBox, GivesTheAnswerOrTheDefaultOnCancel) {
    ScriptedUi ui("answer 24\ncancel\n");
    EXPECT_EQ(InputBox("提示", "输入每炮的道数", ""), "24");
    // The default is not empty here, so a cancel can be told from an empty answer.
    EXPECT_EQ(InputBox("提示", "输入每炮的道数", "7"), "7");
    EXPECT_EQ(ui.Transcript(), "input \"提示\" \"输入每炮的道数\" -> \"24\"\n"
                               "input \"提示\" \"输入每炮的道数\" -> cancel\n");
}

TEST(Form, PlacesItselfByItsPositionRule) {
    TForm form(nullptr);
    form.SetBounds(529, 245, 399, 272);
    TRect screen{0, 0, 1920, 1080};
    TRect shown = form.ShownBounds(screen);
    EXPECT_EQ(shown.Left, 529);
    EXPECT_EQ(shown.Top, 245);
    // With no main form set, centring on it gives the same place as centring on the screen: 760
    // from the left by integer division, and 404 from the top.
    for (TPosition p : {TPosition::poMainFormCenter, TPosition::poScreenCenter}) {
        form.SetPosition(p);
        shown = form.ShownBounds(screen);
        EXPECT_EQ(shown.Left, (1920 - 399) / 2);
        EXPECT_EQ(shown.Top, (1080 - 272) / 2);
        EXPECT_EQ(shown.Width, 399);
    }
}

TEST(Form, ClientSizeAndOuterSizeFollowEachOther) {
    TForm form(nullptr);
    form.SetClientWidth(383);
    form.SetClientHeight(456);
    int frameWidth = form.Width() - 383;
    EXPECT_GT(frameWidth, 0);
    // Removing the border keeps the client size and shrinks the outer size to it. With no frame
    // the two are equal, so the 400 set below shows up in both.
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    EXPECT_EQ(form.Width(), 383);
    EXPECT_EQ(form.ClientHeight(), 456);
    form.SetWidth(400);
    EXPECT_EQ(form.ClientWidth(), 400);
}

TEST(Component, OwnerDestroysItsComponentsAndForgetsDestroyedOnes) {
    TForm form(nullptr);
    auto* a = new TEdit(&form);
    a->SetName("A");
    a->SetParent(&form);
    // A deleted control must leave both its owner's and its parent's list, or the form would later
    // destroy it a second time.
    delete a;
    EXPECT_TRUE(form.Components().empty());
    EXPECT_TRUE(form.Controls().empty());
    auto* b = new TEdit(&form);
    b->SetName("B");
    b->SetParent(&form);
    // Names are compared without regard to case, so b clashes with B. The refused edit already
    // belongs to the form by then. The second refusal is for a name that starts with a digit.
    EXPECT_THROW((new TEdit(&form))->SetName("b"), rtl::Exception);
    EXPECT_THROW(b->SetName("1x"), rtl::Exception);
    // The form's destruction frees b and the unnamed edit (checked by the sanitizer build).
}
