/*
 * Turns a component's state into the text that a script's dump shows, through a table from class
 * name to a function. Each entry is made by Dump, which hides a typed function behind the common
 * DumpText signature and casts the component back to its class. The small helpers above the table
 * build the texts, and captions and other free text go through Quote. The texts are compared or
 * read as a transcript, so changing their order or separators changes what scripts produce.
 */
#include "backends/script/DumpTexts.h"

#include "backends/script/ScriptParser.h"
#include "chart/Chart.h"
#include "chart/FastLineSeries.h"
#include "flat/FlatButton.h"
#include "flat/FlatEdit.h"
#include "flat/FlatProgressBar.h"
#include "forms/Button.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/Edit.h"
#include "forms/Label.h"
#include "forms/ModalButton.h"
#include "forms/OpenDialog.h"
#include "forms/Panel.h"
#include "forms/SavePictureDialog.h"
#include "forms/StringGrid.h"
#include "forms/UpDown.h"

#include <charconv>

namespace script {

namespace {

// Rows on lines, cells parted by tabs.
std::string GridState(const forms::TStringGrid& grid) {
    // Separators go before every row and cell but the first, so none trails: cells a, b over c, d
    // give a, tab, b, newline, c, tab, d.
    std::string state;
    for (int row = 0; row < grid.RowCount(); ++row) {
        if (row > 0)
            state += '\n';
        for (int col = 0; col < grid.ColCount(); ++col) {
            if (col > 0)
                state += '\t';
            state += grid.Cells(col, row);
        }
    }
    return state;
}

// "LEFT TOP WIDTH HEIGHT".
std::string Bounds(const forms::TControl& control) {
    return std::to_string(control.Left()) + " " + std::to_string(control.Top()) + " " +
           std::to_string(control.Width()) + " " + std::to_string(control.Height());
}

// The shortest decimal text that reads back as the same double.
std::string RoundTrip(double value) {
    // The longest shortest form of a double has 24 characters, so 32 are enough. to_chars writes
    // no terminating zero, hence the string is cut at the returned pointer.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The point count, then each point as X,Y.
std::string SeriesState(const chart::TFastLineSeries& series) {
    // The points (0, 1.5) and (1, -2) give "2 0,1.5 1,-2"; an empty series gives "0".
    std::string state = std::to_string(series.Count());
    for (const chart::TSeriesPoint& point : series.Points()) {
        state += ' ';
        state += RoundTrip(point.X);
        state += ',';
        state += RoundTrip(point.Y);
    }
    return state;
}

// Joins the lines with newlines and adds none at the end; no lines give an empty text.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\n" : "") + lines[i];
    return text;
}

// An entry for components of class Component, written as Text gives it.
template <class Component, class Text> DumpText Dump(Text text) {
    // The cast is unchecked, so Component must be the class that the entry's key stands for, or a
    // base of it.
    return [text](const forms::TComponent& component) {
        return text(static_cast<const Component&>(component));
    };
}

std::string EditText(const forms::TEdit& edit) {
    return Quote(edit.Text());
}

std::string ButtonCaption(const forms::TModalButton& button) {
    return Quote(button.Caption());
}

// Position, Min and Max, and whether it is shown: "3 0 10 shown".
std::string BarState(const flat::TFlatProgressBar& bar) {
    return std::to_string(bar.Position()) + " " + std::to_string(bar.Min()) + " " +
           std::to_string(bar.Max()) + (bar.Visible() ? " shown" : " hidden");
}

} // namespace

const std::map<std::string, DumpText, std::less<>>& DumpTexts() {
    // The flat edit and both button classes are read through a shared base class, so one function
    // serves each pair.
    static const std::map<std::string, DumpText, std::less<>> texts{
        {"TEdit", Dump<forms::TEdit>(EditText)},
        {"TFlatEdit", Dump<forms::TEdit>(EditText)},
        {"TLabel", Dump<forms::TLabel>([](const forms::TLabel& l) { return Quote(l.Caption()); })},
        {"TButton", Dump<forms::TModalButton>(ButtonCaption)},
        {"TFlatButton", Dump<forms::TModalButton>(ButtonCaption)},
        {"TFlatProgressBar", Dump<flat::TFlatProgressBar>(BarState)},
        {"TStringGrid",
         Dump<forms::TStringGrid>([](const forms::TStringGrid& g) { return Quote(GridState(g)); })},
        {"TOpenDialog",
         Dump<forms::TOpenDialog>([](const forms::TOpenDialog& d) { return Quote(d.FileName()); })},
        {"TSavePictureDialog",
         Dump<forms::TSavePictureDialog>([](const auto& d) { return Quote(d.FileName()); })},
        {"TPanel", Dump<forms::TPanel>([](const forms::TPanel& p) {
             return Quote(p.Caption()) + " " + Bounds(p);
         })},
        {"TUpDown", Dump<forms::TUpDown>([](const forms::TUpDown& u) {
             return std::to_string(u.Position()) + " " + std::to_string(u.Min()) + " " +
                    std::to_string(u.Max());
         })},
        {"TComboBox", Dump<forms::TComboBox>([](const forms::TComboBox& c) {
             // The index comes first and unquoted, so it stays apart from a text that looks like a
             // number.
             return std::to_string(c.ItemIndex()) + " " + Quote(c.Text());
         })},
        {"TCheckBox", Dump<forms::TCheckBox>([](const forms::TCheckBox& c) {
             return std::string(c.Checked() ? "checked " : "unchecked ") + Quote(c.Caption());
         })},
        {"TChart", Dump<chart::TChart>([](const chart::TChart& c) {
             // The title's lines become one quoted text, followed by the chart's place and size on
             // the form.
             return Quote(Lines(c.Title().Text)) + " " + Bounds(c);
         })},
        {"TFastLineSeries", Dump<chart::TFastLineSeries>(SeriesState)},
    };
    return texts;
}

} // namespace script
