#pragma once
// The chart pack's classes in the form library's registry, so that form descriptions can
// create them. Called once before the first form that holds a chart loads (the module's
// export frame does); calling it again changes nothing.

namespace chart {

void RegisterChartClasses();

} // namespace chart
