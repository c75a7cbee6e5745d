/*
 * Keeps the cells, counts and edit rules of a text grid. Cells live in a map keyed by column and
 * row, apart from the counts, so changing a count touches no text. Code goes through Cells and
 * SetCells, which check only for negative indexes; a user's edit goes through EditCell, which asks
 * CanEditCell first and then uses SetCells too. ReadProperty uses the public setters, so their
 * limits also hold for form descriptions.
 */
#include "forms/StringGrid.h"

#include "forms/PropertyReader.h"
#include "rtl/Exceptions.h"

#include <algorithm>

namespace forms {

namespace {

// There is no upper limit, since cells beyond the current counts may hold text.
void CheckIndex(int col, int row) {
    if (col < 0 || row < 0)
        throw rtl::Exception("Grid index out of range");
}

} // namespace

void TStringGrid::SetColCount(int v) {
    colCount_ = std::max(v, 1);
    // With 3 fixed columns, a count of 2 lowers them to 2; raising the count again does not bring
    // the third back.
    fixedCols_ = std::min(fixedCols_, colCount_);
}

void TStringGrid::SetRowCount(int v) {
    rowCount_ = std::max(v, 1);
    fixedRows_ = std::min(fixedRows_, rowCount_);
}

void TStringGrid::SetFixedCols(int v) {
    // The test is against the current count: in a new grid of 5 columns, asking for 6 fixed ones
    // throws unless ColCount was raised first. The same order matters in a form description.
    if (v < 0 || v > colCount_)
        throw rtl::Exception("Fixed column count must not exceed column count");
    fixedCols_ = v;
}

void TStringGrid::SetFixedRows(int v) {
    if (v < 0 || v > rowCount_)
        throw rtl::Exception("Fixed row count must not exceed row count");
    fixedRows_ = v;
}

const std::string& TStringGrid::Cells(int col, int row) const {
    // Returned by reference for cells that have no entry, so it must outlive the call; reading a
    // cell never adds one to the map.
    static const std::string empty;
    CheckIndex(col, row);
    auto it = cells_.find({col, row});
    return it == cells_.end() ? empty : it->second;
}

void TStringGrid::SetCells(int col, int row, std::string text) {
    CheckIndex(col, row);
    // Empty text removes the entry, which reads back the same and keeps the map to cells with
    // text. A reference from Cells to that entry is then no longer valid.
    if (text.empty())
        cells_.erase({col, row});
    else
        cells_[{col, row}] = std::move(text);
}

bool TStringGrid::CanEditCell(int col, int row) const {
    // With the default counts, columns and rows 1 to 4 can be edited, once goEditing is on; it is
    // not among the default options. Negative indexes give false here, not an exception, as the
    // fixed counts are never below 0.
    return options_.Contains(TGridOption::goEditing) && col >= fixedCols_ && col < colCount_ &&
           row >= fixedRows_ && row < rowCount_;
}

bool TStringGrid::EditCell(int col, int row, std::string text) {
    if (!CanEditCell(col, row))
        return false;
    SetCells(col, row, std::move(text));
    return true;
}

bool TStringGrid::ReadProperty(const PropertyReader& p) {
    using enum TGridOption;
    std::string_view name = p.Name();
    if (name == "ColCount")
        SetColCount(p.Int());
    else if (name == "RowCount")
        SetRowCount(p.Int());
    else if (name == "FixedCols")
        SetFixedCols(p.Int());
    else if (name == "FixedRows")
        SetFixedRows(p.Int());
    else if (name == "DefaultColWidth")
        SetDefaultColWidth(p.Int());
    else if (name == "DefaultRowHeight")
        SetDefaultRowHeight(p.Int());
    else if (name == "Options")
        SetOptions(p.SetOf<TGridOptions, TGridOption>({{"goFixedVertLine", goFixedVertLine},
                                                       {"goFixedHorzLine", goFixedHorzLine},
                                                       {"goVertLine", goVertLine},
                                                       {"goHorzLine", goHorzLine},
                                                       {"goRangeSelect", goRangeSelect},
                                                       {"goDrawFocusSelected", goDrawFocusSelected},
                                                       {"goRowSizing", goRowSizing},
                                                       {"goColSizing", goColSizing},
                                                       {"goRowMoving", goRowMoving},
                                                       {"goColMoving", goColMoving},
                                                       {"goEditing", goEditing},
                                                       {"goTabs", goTabs},
                                                       {"goRowSelect", goRowSelect},
                                                       {"goAlwaysShowEditor", goAlwaysShowEditor},
                                                       {"goThumbTracking", goThumbTracking}}));
    else if (name == "ScrollBars")
        SetScrollBars(p.Enum<TScrollStyle>({{"ssNone", TScrollStyle::ssNone},
                                            {"ssHorizontal", TScrollStyle::ssHorizontal},
                                            {"ssVertical", TScrollStyle::ssVertical},
                                            {"ssBoth", TScrollStyle::ssBoth}}));
    else
        return TControl::ReadProperty(p);
    return true;
}

} // namespace forms
