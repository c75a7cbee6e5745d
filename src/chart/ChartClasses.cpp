/*
 * Enters the chart and its line series in the form library's registry under their class names.
 */
#include "chart/ChartClasses.h"

#include "chart/Chart.h"
#include "chart/FastLineSeries.h"
#include "forms/ComponentClasses.h"

namespace chart {

void RegisterChartClasses() {
    forms::RegisterComponentClass<TChart>("TChart");
    forms::RegisterComponentClass<TFastLineSeries>("TFastLineSeries");
}

} // namespace chart
