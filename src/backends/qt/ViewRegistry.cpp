/*
 * Finds the view for a control by looking up its class name in a table of factories.
 * MakeControlView calls the entry it finds with the control, the parent widget and the action
 * queue. The View template wraps each typed maker function, so that makers taking different
 * control classes fit the one ViewFactory signature.
 */
#include "backends/qt/ViewRegistry.h"

#include "backends/qt/BasicViews.h"
#include "backends/qt/ChartView.h"
#include "backends/qt/ChoiceViews.h"
#include "backends/qt/FlatViews.h"
#include "backends/qt/GridView.h"
#include "backends/qt/PanelView.h"
#include "backends/qt/UpDownView.h"
#include "chart/Chart.h"
#include "flat/FlatButton.h"
#include "flat/FlatEdit.h"
#include "flat/FlatProgressBar.h"
#include "forms/Button.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/Edit.h"
#include "forms/Label.h"
#include "forms/Panel.h"
#include "forms/StringGrid.h"
#include "forms/UpDown.h"

#include <stdexcept>

namespace qtbackend {

namespace {

// An entry for controls of class Control, whose view MakeView makes.
template <class Control, auto MakeView> ViewFactory View() {
    // The cast is not checked at run time: the class given to View must be the class that the
    // entry's key stands for, or a base of it.
    return [](forms::TControl& control, QWidget& parent, UserActionQueue& actions) {
        return MakeView(static_cast<Control&>(control), parent, actions);
    };
}

} // namespace

const std::map<std::string, ViewFactory, std::less<>>& ViewFactories() {
    // Built on the first call and kept, so callers may hold on to the returned reference.
    static const std::map<std::string, ViewFactory, std::less<>> factories{
        {"TLabel", View<forms::TLabel, MakeLabelView>()},
        {"TEdit", View<forms::TEdit, MakeEditView>()},
        {"TButton", View<forms::TButton, MakeButtonView>()},
        {"TStringGrid", View<forms::TStringGrid, MakeGridView>()},
        {"TFlatEdit", View<flat::TFlatEdit, MakeFlatEditView>()},
        {"TFlatButton", View<flat::TFlatButton, MakeFlatButtonView>()},
        {"TFlatProgressBar", View<flat::TFlatProgressBar, MakeFlatProgressBarView>()},
        {"TPanel", View<forms::TPanel, MakePanelView>()},
        {"TUpDown", View<forms::TUpDown, MakeUpDownView>()},
        {"TComboBox", View<forms::TComboBox, MakeComboBoxView>()},
        {"TCheckBox", View<forms::TCheckBox, MakeCheckBoxView>()},
        {"TChart", View<chart::TChart, MakeChartView>()},
    };
    return factories;
}

std::unique_ptr<ControlView> MakeControlView(forms::TControl& control, QWidget& parent,
                                             UserActionQueue& actions) {
    const auto& factories = ViewFactories();
    // Only the exact name matches; a control that reports a name of its own needs its own entry,
    // even when its class derives from a listed one.
    auto it = factories.find(control.ClassName());
    if (it == factories.end())
        throw std::logic_error("the Qt back end cannot show a " + std::string(control.ClassName()) +
                               " (" + control.Name() + ")");
    return it->second(control, parent, actions);
}

} // namespace qtbackend
