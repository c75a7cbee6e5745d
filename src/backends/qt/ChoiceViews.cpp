/*
 * Shows an editable combo box and a check box, and reports what the user picks, types or ticks.
 * The signal handlers push closures onto the action queue, and these call the control's own entry
 * points when run. Refresh then brings the widget in line with the control, touching the combo
 * box's list, index and text only where they differ.
 */
#include "backends/qt/ChoiceViews.h"

#include "backends/qt/UserActionQueue.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace qtbackend {

namespace {

class ComboBoxView : public TypedView<forms::TComboBox, QComboBox> {
public:
    ComboBoxView(forms::TComboBox& combo, QComboBox& widget, UserActionQueue& actions)
        : TypedView(combo, widget) {
        // Must come first: a combo box has no line edit until it is editable, and both
        // setCompleter and the connection to lineEdit() need one.
        widget.setEditable(true);
        widget.setInsertPolicy(QComboBox::NoInsert);
        widget.setCompleter(nullptr);
        // Emitted for a user's choice, even of the item already current, and not for
        // setCurrentIndex.
        QObject::connect(&widget, &QComboBox::activated, &widget, [&combo, &actions](int index) {
            actions.Push([&combo, index] { combo.SelectItem(index); });
        });
        QObject::connect(widget.lineEdit(), &QLineEdit::textEdited, &widget,
                         [&combo, &actions](const QString& text) {
                             actions.Push([&combo, t = text.toStdString()] { combo.TypeText(t); });
                         });
    }
    void Refresh() override {
        ControlView::Refresh();
        // Keeps the combo box's own signals quiet until Refresh returns, while items, index and
        // text pass through intermediate states.
        const QSignalBlocker quiet(widget_);
        QStringList items;
        for (const std::string& item : control_.Items())
            items << QString::fromStdString(item);
        // The order matters: refilling the list disturbs index and text, and setting the index
        // overwrites the text. With index -1 and text "x", the index step empties the field and
        // the last step puts "x" back.
        if (Items() != items) {
            widget_.clear();
            widget_.addItems(items);
        }
        if (widget_.currentIndex() != control_.ItemIndex())
            widget_.setCurrentIndex(control_.ItemIndex());
        // Only a changed text is set, so that the cursor stays where the user left it.
        const QString text = QString::fromStdString(control_.Text());
        if (widget_.currentText() != text)
            widget_.setEditText(text);
    }

private:
    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < widget_.count(); ++i)
            items << widget_.itemText(i);
        return items;
    }
};

class CheckBoxView : public TypedView<forms::TCheckBox, QCheckBox> {
public:
    CheckBoxView(forms::TCheckBox& box, QCheckBox& widget, UserActionQueue& actions)
        : TypedView(box, widget) {
        // Unlike toggled, clicked is not emitted by setChecked, so Refresh does not queue an
        // action.
        QObject::connect(&widget, &QCheckBox::clicked, &widget, [&box, &actions](bool checked) {
            actions.Push([&box, checked] { box.SetChecked(checked); });
        });
    }
    void Refresh() override {
        ControlView::Refresh();
        widget_.setText(QString::fromStdString(control_.Caption()));
        widget_.setChecked(control_.Checked());
    }
};

} // namespace

std::unique_ptr<ControlView> MakeComboBoxView(forms::TComboBox& combo, QWidget& parent,
                                              UserActionQueue& actions) {
    return std::make_unique<ComboBoxView>(combo, NewChildWidget<QComboBox>(combo, parent), actions);
}

std::unique_ptr<ControlView> MakeCheckBoxView(forms::TCheckBox& box, QWidget& parent,
                                              UserActionQueue& actions) {
    return std::make_unique<CheckBoxView>(box, NewChildWidget<QCheckBox>(box, parent), actions);
}

} // namespace qtbackend
