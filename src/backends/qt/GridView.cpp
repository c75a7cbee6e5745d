#include "backends/qt/GridView.h"

#include "backends/qt/UserActionQueue.h"
#include "forms/StringGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>

namespace qtbackend {

namespace {

// The grid's cells below its fixed rows, with the counts as last synced: the view never sees a
// count change that no reset announced.
class GridModel : public QAbstractTableModel {
public:
    GridModel(forms::TStringGrid& grid, UserActionQueue& actions, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid), actions_(actions) {
        Take();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : rows_ - fixedRows_;
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : cols_;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return QString::fromStdString(grid_.Cells(index.column(), GridRow(index)));
        if (role == Qt::BackgroundRole && index.column() < fixedCols_)
            return QApplication::palette().button();
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        QStringList lines;
        for (int row = 0; row < fixedRows_; ++row)
            lines << QString::fromStdString(grid_.Cells(section, row));
        return lines.join('\n');
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (index.column() < fixedCols_)
            return Qt::ItemIsEnabled;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (grid_.CanEditCell(index.column(), GridRow(index)))
            flags |= Qt::ItemIsEditable;
        return flags;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        const int col = index.column();
        const int row = GridRow(index);
        if (role != Qt::EditRole || !grid_.CanEditCell(col, row))
            return false;
        forms::TStringGrid& grid = grid_;
        actions_.Push([&grid, col, row, text = value.toString().toStdString()] {
            grid.EditCell(col, row, text);
        });
        return true;
    }

    // Shows the grid's current counts and texts.
    void Sync() {
        if (rows_ != grid_.RowCount() || cols_ != grid_.ColCount() ||
            fixedRows_ != grid_.FixedRows() || fixedCols_ != grid_.FixedCols()) {
            beginResetModel();
            Take();
            endResetModel();
            return;
        }
        if (rowCount({}) > 0)
            emit dataChanged(index(0, 0), index(rowCount({}) - 1, cols_ - 1));
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }

    int FixedRows() const { return fixedRows_; }

private:
    int GridRow(const QModelIndex& index) const { return index.row() + fixedRows_; }
    void Take() {
        rows_ = grid_.RowCount();
        cols_ = grid_.ColCount();
        fixedRows_ = grid_.FixedRows();
        fixedCols_ = grid_.FixedCols();
    }

    forms::TStringGrid& grid_;
    UserActionQueue& actions_;
    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
};

Qt::ScrollBarPolicy Policy(bool shown) {
    return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

void SetSectionSize(QHeaderView& header, int size) {
    header.setMinimumSectionSize(1);
    header.setDefaultSectionSize(size);
    header.setSectionResizeMode(QHeaderView::Fixed);
}

class GridView : public TypedView<forms::TStringGrid, QTableView> {
public:
    GridView(forms::TStringGrid& grid, QTableView& view, UserActionQueue& actions)
        : TypedView(grid, view), model_(new GridModel(grid, actions, &view)) {
        view.setModel(model_);
        view.verticalHeader()->hide();
        view.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        view.horizontalHeader()->setSectionsClickable(false);
        view.setSelectionMode(grid.Options().Contains(forms::TGridOption::goRangeSelect)
                                  ? QAbstractItemView::ContiguousSelection
                                  : QAbstractItemView::SingleSelection);
        view.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    }

    void Refresh() override {
        ControlView::Refresh();
        model_->Sync();
        using enum forms::TScrollStyle;
        const forms::TScrollStyle bars = control_.ScrollBars();
        widget_.setHorizontalScrollBarPolicy(Policy(bars == ssHorizontal || bars == ssBoth));
        widget_.setVerticalScrollBarPolicy(Policy(bars == ssVertical || bars == ssBoth));
        SetSectionSize(*widget_.horizontalHeader(), control_.DefaultColWidth());
        SetSectionSize(*widget_.verticalHeader(), control_.DefaultRowHeight());
        QHeaderView& headings = *widget_.horizontalHeader();
        headings.setVisible(model_->FixedRows() > 0);
        headings.setFixedHeight(model_->FixedRows() * control_.DefaultRowHeight());
    }

private:
    GridModel* model_; // owned by the view
};

} // namespace

std::unique_ptr<ControlView> MakeGridView(forms::TStringGrid& grid, QWidget& parent,
                                          UserActionQueue& actions) {
    return std::make_unique<GridView>(grid, NewChildWidget<QTableView>(grid, parent), actions);
}

} // namespace qtbackend
