// Docking: a left-docked panel keeps its width on every resize of its form, the client panel
// takes the rest, and what stands in a panel keeps its place relative to the panel.

#include "forms/Forms.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct Place {
    int left, top, width, height;
    bool operator==(const Place&) const = default;
};

Place PlaceOf(const TControl& c) {
    return {c.Left(), c.Top(), c.Width(), c.Height()};
}

std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << p.left << "," << p.top << " " << p.width << "x" << p.height;
}

// The spectrum dialog's arrangement: a panel of controls at the left, one filled by a
// control at the right.
struct Docked {
    TForm form{nullptr};
    TPanel* left = new TPanel(&form);
    TPanel* right = new TPanel(&form);
    TControl* filling = new TControl(&form);
    TEdit* edit = new TEdit(&form);

    Docked() {
        form.SetClientWidth(759);
        form.SetClientHeight(453);
        left->SetParent(&form);
        left->SetBounds(0, 0, 193, 100);
        left->SetAlign(TAlign::alLeft);
        edit->SetParent(left);
        edit->SetBounds(96, 32, 57, 21);
        right->SetParent(&form);
        right->SetAlign(TAlign::alClient);
        filling->SetParent(right);
        filling->SetAlign(TAlign::alClient);
    }
};

} // namespace

TEST(PanelAlign, LeftPanelKeepsItsWidthAndTheClientPanelTakesTheRest) {
    Docked d;
    EXPECT_EQ(PlaceOf(*d.left), (Place{0, 0, 193, 453}));
    EXPECT_EQ(PlaceOf(*d.right), (Place{193, 0, 566, 453}));
    EXPECT_EQ(PlaceOf(*d.filling), (Place{1, 1, 564, 451})); // inside the raised bevel

    const Place sizes[] = {{0, 0, 1000, 700}, {0, 0, 193, 300}, {0, 0, 100, 50}};
    for (const Place& size : sizes) {
        d.form.SetClientWidth(size.width);
        d.form.SetClientHeight(size.height);
        EXPECT_EQ(PlaceOf(*d.left), (Place{0, 0, 193, size.height}));
        EXPECT_EQ(PlaceOf(*d.right), (Place{193, 0, std::max(size.width - 193, 0), size.height}));
        EXPECT_EQ(d.filling->Width(), std::max(size.width - 193 - 2, 0));
        EXPECT_EQ(PlaceOf(*d.edit), (Place{96, 32, 57, 21}));
    }
    d.form.SetWidth(808); // the outer size docks them as well
    EXPECT_EQ(d.right->Width(), 808 - 8 - 193);
}

TEST(PanelAlign, BevelsHiddenPanelsAndTheOrderOfLeftPanels) {
    Docked d;
    d.right->SetBevelOuter(TBevelCut::bvNone);
    EXPECT_EQ(PlaceOf(*d.filling), (Place{0, 0, 566, 453}));
    d.right->SetBevelInner(TBevelCut::bvLowered);
    d.right->SetBevelOuter(TBevelCut::bvRaised);
    d.right->SetBevelWidth(2);
    EXPECT_EQ(PlaceOf(*d.filling), (Place{4, 4, 558, 445}));

    d.left->SetVisible(false); // takes no room while hidden
    EXPECT_EQ(PlaceOf(*d.right), (Place{0, 0, 759, 453}));
    d.left->SetVisible(true);

    auto* second = new TPanel(&d.form); // docked left of the first by its Left
    second->SetParent(&d.form);
    second->SetBounds(-1, 0, 50, 10);
    second->SetAlign(TAlign::alLeft);
    EXPECT_EQ(PlaceOf(*second), (Place{0, 0, 50, 453}));
    EXPECT_EQ(PlaceOf(*d.left), (Place{50, 0, 193, 453}));
    EXPECT_EQ(PlaceOf(*d.right), (Place{243, 0, 516, 453}));
    d.left->SetWidth(200); // a docked panel's new width docks its neighbours again
    EXPECT_EQ(d.right->Left(), 250);
    delete second;
    EXPECT_EQ(d.left->Left(), 0);
}
