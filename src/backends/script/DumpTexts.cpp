#include "backends/script/DumpTexts.h"

#include "backends/script/ScriptParser.h"
#include "forms/Button.h"
#include "forms/Edit.h"
#include "forms/Label.h"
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

} // namespace

const std::map<std::string, DumpText, std::less<>>& DumpTexts() {
    static const std::map<std::string, DumpText, std::less<>> texts{
        {"TEdit", Dump<forms::TEdit>([](const forms::TEdit& e) { return Quote(e.Text()); })},
        {"TLabel", Dump<forms::TLabel>([](const forms::TLabel& l) { return Quote(l.Caption()); })},
        {"TButton",
         Dump<forms::TButton>([](const forms::TButton& b) { return Quote(b.Caption()); })},
        {"TStringGrid",
         Dump<forms::TStringGrid>([](const forms::TStringGrid& g) { return Quote(GridState(g)); })},
        {"TOpenDialog",
         Dump<forms::TOpenDialog>([](const forms::TOpenDialog& d) { return Quote(d.FileName()); })},
    };
    return texts;
}

} // namespace script
