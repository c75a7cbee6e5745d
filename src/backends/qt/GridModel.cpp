/*
 * Presents a string grid to a Qt table view, with the fixed rows taken out of the body and joined
 * into the column headings. Texts and edit permission are read from the grid at each call, but the
 * counts are the copy made by Take, so the view's dimensions change only when Sync announces it.
 * Edits go the other way, through the action queue.
 */
#include "backends/qt/GridModel.h"

#include "backends/qt/UserActionQueue.h"
#include "forms/StringGrid.h"

#include <QApplication>
#include <QPalette>

namespace qtbackend {

GridModel::GridModel(forms::TStringGrid& grid, UserActionQueue& actions, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), actions_(actions) {
    Take();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, hence 0 under a valid parent. With 10 grid rows, 2 of them
    // fixed, the view sees 8, and its row 0 is grid row 2.
    return parent.isValid() ? 0 : rows_ - fixedRows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(grid_.Cells(index.column(), GridRow(index)));
    if (role == Qt::BackgroundRole && index.column() < fixedCols_)
        return QApplication::palette().button();
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    QStringList lines;
    for (int row = 0; row < fixedRows_; ++row)
        lines << QString::fromStdString(grid_.Cells(section, row));
    return lines.join('\n');
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() < fixedCols_)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid_.CanEditCell(index.column(), GridRow(index)))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int col = index.column();
    const int row = GridRow(index);
    if (!index.isValid() || role != Qt::EditRole || !grid_.CanEditCell(col, row))
        return false;
    forms::TStringGrid& grid = grid_;
    // The action carries plain numbers and the text, not the index, which a reset may invalidate
    // before it runs. True means queued: data gives the grid's own text until then.
    actions_.Push([&grid, col, row, text = value.toString().toStdString()] {
        grid.EditCell(col, row, text);
    });
    return true;
}

void GridModel::Sync() {
    if (rows_ != grid_.RowCount() || cols_ != grid_.ColCount() || fixedRows_ != grid_.FixedRows() ||
        fixedCols_ != grid_.FixedCols()) {
        beginResetModel();
        Take();
        endResetModel();
        return;
    }
    // Without body rows the last index would have row -1, so only the headings are announced.
    if (rowCount({}) > 0)
        emit dataChanged(index(0, 0), index(rowCount({}) - 1, cols_ - 1));
    emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

void GridModel::Take() {
    rows_ = grid_.RowCount();
    cols_ = grid_.ColCount();
    fixedRows_ = grid_.FixedRows();
    fixedCols_ = grid_.FixedCols();
}

} // namespace qtbackend
