#include "backends/qt/GridView.h"

#include "backends/qt/GridModel.h"
#include "forms/StringGrid.h"

#include <QHeaderView>
#include <QTableView>

namespace qtbackend {

namespace {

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
