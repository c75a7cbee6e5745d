/*
 * Takes a chart description's properties one at a time into the fields of the chart's parts. A
 * part compares the name with its own simple properties, stores the value on a match, and
 * otherwise offers the property to its nested parts or fonts under their prefix. The result
 * travels back up the same path: true once some part has taken the property, false when none knows
 * it.
 */
#include "chart/ChartParts.h"

#include "forms/GraphicsProperties.h"
#include "forms/PropertyReader.h"

namespace chart {

using forms::ReadNested;

forms::TFont ChartFont() {
    forms::TFont font;
    font.Name = "Arial";
    font.Color = forms::clBlack;
    return font;
}

bool TChartPen::ReadProperty(const forms::PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Color")
        Color = forms::ReadColor(p);
    else if (name == "Width")
        Width = p.Int();
    else if (name == "Visible")
        Visible = p.Bool();
    else
        return false;
    return true;
}

bool TChartBrush::ReadProperty(const forms::PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Color")
        Color = forms::ReadColor(p);
    else if (name == "Style")
        Style = p.Enum<TBrushStyle>(
            {{"bsSolid", TBrushStyle::bsSolid}, {"bsClear", TBrushStyle::bsClear}});
    else
        return false;
    return true;
}

// The text is a plain list of lines and no nested part, so its name is matched whole, as
// Text.Strings.
bool TChartTitle::ReadProperty(const forms::PropertyReader& p) {
    std::string_view name = p.Name();
    if (name == "Text.Strings")
        Text = p.Strings();
    else if (name == "Visible")
        Visible = p.Bool();
    else
        return forms::ReadFontProperty(Font, "Font", p);
    return true;
}

bool TChartAxisTitle::ReadProperty(const forms::PropertyReader& p) {
    if (p.Name() == "Caption")
        Caption = p.String();
    else
        return forms::ReadFontProperty(Font, "Font", p);
    return true;
}

// Title.Caption, for example, is not Visible, so it goes to Title, which matches Caption;
// LabelsFont is tried only when Title declines.
bool TChartAxis::ReadProperty(const forms::PropertyReader& p) {
    if (p.Name() == "Visible")
        Visible = p.Bool();
    else
        return ReadNested(Title, "Title", p) ||
               forms::ReadFontProperty(LabelsFont, "LabelsFont", p);
    return true;
}

bool TChartLegend::ReadProperty(const forms::PropertyReader& p) {
    if (p.Name() != "Visible")
        return false;
    Visible = p.Bool();
    return true;
}

// Color and Brush.Color set the same field, so the one read later wins.
bool TChartWall::ReadProperty(const forms::PropertyReader& p) {
    if (p.Name() == "Color") // the platform's short way of writing Brush.Color
        Brush.Color = forms::ReadColor(p);
    else
        return ReadNested(Brush, "Brush", p) || ReadNested(Pen, "Pen", p);
    return true;
}

bool TChartZoom::ReadProperty(const forms::PropertyReader& p) {
    if (p.Name() == "Allow")
        Allow = p.Bool();
    else
        return ReadNested(Pen, "Pen", p);
    return true;
}

} // namespace chart
