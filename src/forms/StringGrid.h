#pragma once
// A grid of text cells. The cells are kept by column and row for the grid's lifetime, also
// outside the current column and row counts, so a grid that grows shows them again.

#include "forms/Control.h"
#include "forms/Set.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace forms {

enum class TGridOption {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};
using TGridOptions = Set<TGridOption>;
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TStringGrid : public TControl {
public:
    explicit TStringGrid(TComponent* owner) : TControl(owner) {}
    std::string_view ClassName() const override { return "TStringGrid"; }

    // Counts are at least 1 (a smaller value gives 1). The fixed counts may reach the counts
    // (a grid of headings only) but not pass them: a count set below its fixed count lowers
    // the fixed count, a fixed count set above its count raises rtl::Exception.
    int ColCount() const { return colCount_; }
    void SetColCount(int v);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int v);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int v);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int v);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int v) { defaultColWidth_ = v; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int v) { defaultRowHeight_ = v; }
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions v) { options_ = v; }
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle v) { scrollBars_ = v; }

    // Code reads and writes any cell, fixed ones included; a negative index raises
    // rtl::Exception "Grid index out of range".
    const std::string& Cells(int col, int row) const;
    void SetCells(int col, int row, std::string text);

    // The user's edit: allowed with goEditing in a shown cell outside the fixed columns and rows.
    bool CanEditCell(int col, int row) const;
    // Sets the cell when CanEditCell allows it; false (and nothing changed) when it refuses.
    bool EditCell(int col, int row, std::string text);

    bool ReadProperty(const PropertyReader& property) override;

private:
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    TGridOptions options_{TGridOption::goFixedVertLine, TGridOption::goFixedHorzLine,
                          TGridOption::goVertLine, TGridOption::goHorzLine,
                          TGridOption::goRangeSelect};
    TScrollStyle scrollBars_ = TScrollStyle::ssBoth;
    std::map<std::pair<int, int>, std::string> cells_;
};

} // namespace forms
