#include "backends/script/DumpTexts.h"

#include "backends/script/ScriptParser.h"
#include "flat/FlatButton.h"
#include "flat/FlatEdit.h"
#include "flat/FlatProgressBar.h"
#include "forms/Edit.h"
#include "forms/Label.h"
#include "forms/ModalButton.h"
#include "forms/OpenDialog.h"
#include "forms/StringGrid.h"

namespace script {

namespace {

// Rows on lines, cells parted by tabs.
std::string GridState(const forms::TStringGrid& grid) {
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

// An entry for components of class Component, written as Text gives it.
template <class Component, class Text> DumpText Dump(Text text) {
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
    };
    return texts;
}

} // namespace script
