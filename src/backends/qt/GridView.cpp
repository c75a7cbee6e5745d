#include "backends/qt/GridView.h"

#include "backends/qt/GridModel.h"
#include "forms/StringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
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

// The keyboard and mouse of a string grid: the current cell never stands in a fixed column, so
// typing always lands in a cell that takes it; Tab and Shift+Tab walk the cells only when the
// grid's options ask for it (goTabs), else they leave the grid, from its editor too; Enter opens
// the current cell's editor as F2 and typing do, and closes it again keeping the text.
class GridTable : public QTableView {
public:
    explicit GridTable(QWidget* parent) : QTableView(parent) {}

    void Follow(const GridModel& model, bool tabsWalkCells) {
        model_ = &model;
        setTabKeyNavigation(tabsWalkCells);
    }

    // The first cell outside the fixed columns, where a user starts typing.
    QModelIndex FirstCell() const { return model()->index(0, model_->FixedCols()); }

    void KeepCurrentOffFixedColumns() {
        const QModelIndex current = currentIndex();
        if (!current.isValid() || current.column() < model_->FixedCols())
            setCurrentIndex(FirstCell());
    }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex from = currentIndex();
        const QModelIndex to = QTableView::moveCursor(action, modifiers);
        const int fixed = model_->FixedCols();
        if (!to.isValid() || to.column() >= fixed)
            return to;
        // Shift+Tab from a row's first cell goes to the end of the row above.
        if (action == MovePrevious && from.isValid() && from.row() > 0)
            return model()->index(from.row() - 1, model()->columnCount() - 1);
        return model()->index(to.row(), fixed);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && state() != EditingState && currentIndex().flags() & Qt::ItemIsEditable) {
            edit(currentIndex(), EditKeyPressed, event);
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        using Hint = QAbstractItemDelegate::EndEditHint;
        const bool tab = hint == Hint::EditNextItem || hint == Hint::EditPreviousItem;
        if (!tab || tabKeyNavigation()) {
            QTableView::closeEditor(editor, hint);
            return;
        }
        // The text is committed already; Tab goes on to the form's next control.
        QTableView::closeEditor(editor, Hint::NoHint);
        focusNextPrevChild(hint == Hint::EditNextItem);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (InFixedColumn(event->position().toPoint())) {
            setFocus(Qt::MouseFocusReason);
            return;
        }
        QTableView::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (InFixedColumn(event->position().toPoint()))
            return;
        QTableView::mouseDoubleClickEvent(event);
    }

private:
    bool InFixedColumn(QPoint at) const {
        const QModelIndex index = indexAt(at);
        return index.isValid() && index.column() < model_->FixedCols();
    }

    const GridModel* model_ = nullptr;
};

class GridView : public TypedView<forms::TStringGrid, GridTable> {
public:
    GridView(forms::TStringGrid& grid, GridTable& view, UserActionQueue& actions)
        : TypedView(grid, view), model_(new GridModel(grid, actions, &view)) {
        view.setModel(model_);
        view.Follow(*model_, grid.Options().Contains(forms::TGridOption::goTabs));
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
        // A new row count resets the table, and with it the current cell.
        widget_.KeepCurrentOffFixedColumns();
    }

private:
    GridModel* model_; // owned by the view
};

} // namespace

std::unique_ptr<ControlView> MakeGridView(forms::TStringGrid& grid, QWidget& parent,
                                          UserActionQueue& actions) {
    return std::make_unique<GridView>(grid, NewChildWidget<GridTable>(grid, parent), actions);
}

} // namespace qtbackend
