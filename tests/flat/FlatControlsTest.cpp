/*
 * Tests three flat controls in memory, with no real screen. The progress bar cases drive its
 * setters and read back either the stored position or a log that a presenter keeps of what the bar
 * asked for. The button and edit cases put a control on a form, because what they check passes
 * between the two: a modal result goes up to the form and a colour comes down from it.
 */
#include "flat/FlatButton.h"
#include "flat/FlatEdit.h"
#include "flat/FlatProgressBar.h"
#include "forms/Form.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using flat::TFlatProgressBar;

namespace {

// Logs what the bar asks of the screen, with the state it then has.
class LoggingPresenter : public flat::BarPresenter {
public:
    std::vector<std::string> log;
    void DrawNow(const TFlatProgressBar& bar) override { log.push_back("draw " + State(bar)); }
    void Invalidate(const TFlatProgressBar& bar) override {
        log.push_back("invalidate " + State(bar));
    }
    static std::string State(const TFlatProgressBar& bar) {
        return std::to_string(bar.Position()) + " of " + std::to_string(bar.Min()) + ".." +
               std::to_string(bar.Max()) + (bar.Visible() ? " shown" : " hidden");
    }
};

} // namespace

TEST(FlatProgressBar, ClampsToMaxThenToMin) {
    struct Case {
        int min, max, set, stored;
    };
    const Case cases[] = {
        {0, 100, 50, 50}, {0, 100, 101, 100}, {0, 100, -1, 0},
        {10, 20, 5, 10},  {10, 20, 25, 20},   {10, 5, 7, 10}, // Max below Min: Min wins
    };
    for (const Case& c : cases) {
        TFlatProgressBar bar(nullptr);
        bar.SetMin(c.min);
        bar.SetMax(c.max);
        // The bounds go in first because the position is clamped to those in force. With 10..5,
        // the 7 is cut to 5 by Max and then raised to 10 by Min.
        bar.SetPosition(c.set);
        EXPECT_EQ(bar.Position(), c.stored) << c.set << " in " << c.min << ".." << c.max;
    }
}

TEST(FlatProgressBar, DrawsALargerPositionAndItsShowingAtOnceAndMarksTheRest) {
    TFlatProgressBar bar(nullptr);
    LoggingPresenter screen;
    bar.SetPresenter(&screen);
    bar.SetPosition(40); // larger: drawn
    bar.SetPosition(40); // unchanged: nothing
    bar.SetPosition(10); // smaller: marked
    bar.SetMax(5);       // lowers the position first, then marks
    bar.SetMax(5);       // unchanged: nothing
    // Going from 5 to 1 is a smaller position, so it is marked, and it leaves the position below
    // the Min set next.
    bar.SetPosition(1);
    bar.SetMin(2); // raises a lower position first
    // Hiding and showing each draw at once. The repeated false changes nothing and adds no line.
    bar.SetVisible(false);
    bar.SetVisible(false);
    bar.SetVisible(true);
    const std::vector<std::string> want = {
        "draw 40 of 0..100 shown",    "invalidate 10 of 0..100 shown", "invalidate 5 of 0..5 shown",
        "invalidate 1 of 0..5 shown", "invalidate 2 of 2..5 shown",    "draw 2 of 2..5 hidden",
        "draw 2 of 2..5 shown"};
    EXPECT_EQ(screen.log, want);
    // The presenter is declared after the bar and so is destroyed first; from here on the bar no
    // longer points to it.
    bar.SetPresenter(nullptr);
    bar.SetPosition(0); // nothing presents it
    EXPECT_EQ(bar.Position(), 2);
}

TEST(FlatButton, CopiesItsResultIntoItsFormBeforeItsHandler) {
    forms::TForm form(nullptr);
    auto* ok = new flat::TFlatButton(&form);
    ok->SetParent(&form);
    ok->SetModalResult(forms::mrOk);
    int seen = -1;
    // The handler reads the form's result while it runs. Had the copy come later, it would still
    // see the earlier value.
    ok->OnClick = [&](forms::TObject* sender) {
        EXPECT_EQ(sender, ok);
        seen = form.ModalResult();
    };
    ok->Click();
    EXPECT_EQ(seen, forms::mrOk);
}

TEST(FlatEdit, TakesItsFormsColourWhileParentColorIsSet) {
    forms::TForm form(nullptr);
    form.SetColor(forms::clWhite);
    auto* edit = new flat::TFlatEdit(&form);
    edit->SetParent(&form);
    // Placing the edit on the form is not enough; it keeps its own colour until ParentColor is
    // set.
    EXPECT_EQ(edit->Color(), forms::clWindow);
    edit->SetParentColor(true);
    EXPECT_EQ(edit->Color(), forms::clWhite);
    edit->SetColor(forms::clBlack);
    EXPECT_FALSE(edit->ParentColor());
    EXPECT_EQ(edit->Color(), forms::clBlack);
}
