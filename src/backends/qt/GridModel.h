#pragma once
// A string grid's cells below its fixed rows as a table model. It keeps the counts as last
// synced, so the view never sees a count change that no reset announced; an edit goes to the
// grid as the user's action.

#include <QAbstractTableModel>

namespace forms {
class TStringGrid;
}

namespace qtbackend {

class UserActionQueue;

class GridModel : public QAbstractTableModel {
public:
    GridModel(forms::TStringGrid& grid, UserActionQueue& actions, QObject* parent);

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The fixed rows' texts, one line each, as the column's heading.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Shows the grid's current counts and texts.
    void Sync();

    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }

private:
    int GridRow(const QModelIndex& index) const { return index.row() + fixedRows_; }
    void Take();

    forms::TStringGrid& grid_;
    UserActionQueue& actions_;
    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
};

} // namespace qtbackend
