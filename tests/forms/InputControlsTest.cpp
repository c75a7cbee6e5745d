// The rules of the up-down control, the combo box, the check box and the save-picture dialog.

#include "ScriptedUi.h"

#include "forms/Forms.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>
#include <optional>

using namespace forms;
using formstest::ScriptedUi;

TEST(UpDown, ArrowsStepThePositionAndReportWhichWayItMoved) {
    using enum TUDBtnType;
    struct Case {
        int min, max;
        bool wrap;
        int from;
        TUDBtnType arrow; // btNext: right arrow, btPrev: left arrow
        int to;
        std::optional<TUDBtnType> button; // none: OnClick does not run
    } cases[] = {
        {0, 3, true, 0, btNext, 1, btNext},   // right: p to p + 1
        {0, 3, true, 3, btNext, 0, btPrev},   // right at Max wraps to 0
        {0, 3, true, 2, btPrev, 1, btPrev},   // left: p to p - 1
        {0, 3, true, 0, btPrev, 3, btNext},   // left at 0 wraps to Max
        {0, 3, false, 3, btNext, 3, {}},      // no wrap: stays, no event
        {0, 3, false, 0, btPrev, 0, {}},      //
        {0, 0, true, 0, btNext, 0, {}},       // one position only: never moves
        {0, 1, true, 1, btNext, 0, btPrev},   //
        {5, -2, true, 0, btNext, -1, btPrev}, // Max below Min: right steps towards Max
        {5, -2, true, -2, btNext, 5, btNext}, // and wraps to Min
        {-32768, 32767, true, 32767, btNext, -32768, btPrev},
    };
    for (const Case& c : cases) {
        TUpDown upDown(nullptr);
        upDown.SetMin(c.min);
        upDown.SetMax(c.max);
        upDown.SetWrap(c.wrap);
        upDown.SetPosition(c.from);
        std::vector<TUDBtnType> buttons;
        upDown.OnClick = [&](TObject* sender, TUDBtnType button) {
            EXPECT_EQ(sender, &upDown);
            EXPECT_EQ(upDown.Position(), c.to); // moved before the event
            buttons.push_back(button);
        };
        upDown.ClickArrow(c.arrow);
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " from " << c.from);
        EXPECT_EQ(upDown.Position(), c.to);
        EXPECT_EQ(buttons.size(), c.button ? 1u : 0u);
        if (c.button && !buttons.empty()) {
            EXPECT_EQ(buttons[0], *c.button);
        }
    }
}

TEST(UpDown, KeepsSigned16BitValues) {
    TUpDown upDown(nullptr);
    EXPECT_EQ(upDown.Max(), 100);
    EXPECT_EQ(upDown.Orientation(), TUDOrientation::udVertical);
    upDown.SetMax(70000);
    EXPECT_EQ(upDown.Max(), 4464);
    upDown.SetMax(40000);
    EXPECT_EQ(upDown.Max(), -25536);
    upDown.SetPosition(-65537);
    EXPECT_EQ(upDown.Position(), -1);
    upDown.SetMin(32768);
    EXPECT_EQ(upDown.Min(), -32768);
}

TEST(ComboBox, ChoosingAndTypingBothChangeAndTypingSelectsNothing) {
    TComboBox combo(nullptr);
    combo.SetItems({"振幅谱", "功率谱", "相位谱"});
    std::vector<std::string> seen;
    combo.OnChange = [&](TObject*) {
        seen.push_back(std::to_string(combo.ItemIndex()) + " " + combo.Text());
    };
    combo.SetItemIndex(0); // code: no OnChange
    EXPECT_EQ(combo.Text(), "振幅谱");
    combo.SelectItem(2);
    combo.TypeText("功率谱"); // even an item's text typed selects none
    combo.SelectItem(2);      // choosing the same item again still changes
    EXPECT_THROW(combo.SelectItem(3), rtl::Exception);
    EXPECT_EQ(seen, (std::vector<std::string>{"2 相位谱", "-1 功率谱", "2 相位谱"}));

    combo.SetItemIndex(3);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    combo.SetItemIndex(1);
    combo.SetText("x"); // code sets the field's text only
    EXPECT_EQ(combo.ItemIndex(), 1);
    combo.SetItems({"a"});
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "x");
}

TEST(CheckBox, EachTickAndUntickClicks) {
    TCheckBox box(nullptr);
    int clicks = 0;
    box.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &box);
        ++clicks;
    };
    box.Toggle();
    EXPECT_TRUE(box.Checked());
    box.Toggle();
    EXPECT_FALSE(box.Checked());
    box.SetChecked(false); // no change, no click
    box.SetChecked(true);
    EXPECT_EQ(clicks, 3);
}

TEST(SavePictureDialog, OffersThePictureFormatsAndKeepsTheOpenDialogsRules) {
    ScriptedUi ui("choose /d/spectrum\ncancel\n");
    TSavePictureDialog dialog(nullptr);
    EXPECT_EQ(dialog.Filter(), GraphicFilter());
    ASSERT_GE(dialog.FilterEntries().size(), 2u);
    EXPECT_EQ(dialog.FilterEntries()[1].Patterns, std::vector<std::string>{"*.bmp"});
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/d/spectrum"); // no default extension
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/d/spectrum");
    EXPECT_EQ(ui.Transcript(), "choose \"/d/spectrum\"\ncancel\n");
}
