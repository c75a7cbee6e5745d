// Every control class that a form description can name is presented by the Qt back end and
// dumped by the scripted one, so no form meets an unknown class at run time.

#include "backends/qt/ViewRegistry.h"
#include "backends/script/DumpTexts.h"
#include "chart/ChartClasses.h"
#include "flat/FlatClasses.h"
#include "forms/ComponentClasses.h"
#include "forms/Control.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

TEST(ControlClasses, EachBackEndKnowsEveryRegisteredClass) {
    chart::RegisterChartClasses(); // as the module's export frame does
    flat::RegisterFlatClasses();
    const std::vector<std::string> names = forms::ComponentClassNames();
    for (const char* name : {"TChart", "TFastLineSeries", "TPanel", "TSavePictureDialog"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        std::unique_ptr<forms::TComponent> component((*forms::FindComponentClass(name))(nullptr));
        EXPECT_EQ(component->ClassName(), name);
        EXPECT_TRUE(script::DumpTexts().contains(name))
            << "the scripted back end cannot dump a " << name;
        if (dynamic_cast<forms::TControl*>(component.get())) {
            EXPECT_TRUE(qtbackend::ViewFactories().contains(name))
                << "the Qt back end cannot show a " << name;
        }
    }
}
