/*
 * Shows labels, edits and buttons as Qt widgets and carries typing and clicks back to their
 * controls. State moves one way at a time: Refresh copies the control into the widget, while a Qt
 * signal pushes a closure onto the queue, and the control changes when that closure runs. The
 * closures hold references, so a control must outlive the actions queued for it. The parent widget
 * owns the widgets; the views merely refer to them.
 */
#include "backends/qt/BasicViews.h"

#include "backends/qt/UserActionQueue.h"
#include "forms/Edit.h"
#include "forms/Label.h"
#include "forms/ModalButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qtbackend {

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

class LabelView : public TypedView<forms::TLabel, QLabel> {
public:
    LabelView(forms::TLabel& label, QLabel& widget) : TypedView(label, widget) {
        widget.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    void Refresh() override {
        ControlView::Refresh();
        widget_.setText(Text(control_.Caption()));
        // Comes after the base has applied the control's bounds, so for an auto-sized label the
        // size that fits the caption wins over the control's width and height.
        if (control_.AutoSize())
            widget_.adjustSize();
    }
};

class EditView : public TypedView<forms::TEdit, QLineEdit> {
public:
    EditView(forms::TEdit& edit, QLineEdit& widget, UserActionQueue& actions)
        : TypedView(edit, widget) {
        // Qt emits textEdited for typing but not for setText, so Refresh cannot send the control's
        // own text back to it.
        QObject::connect(&widget, &QLineEdit::textEdited, &widget, [&edit, &actions](QString t) {
            actions.Push([&edit, text = t.toStdString()] { edit.SetText(text); });
        });
    }
    void Refresh() override {
        ControlView::Refresh();
        // Only a changed text is set, so that the cursor stays where the user left it.
        const QString text = Text(control_.Text());
        if (widget_.text() != text)
            widget_.setText(text);
    }
};

class ButtonView : public TypedView<forms::TModalButton, QPushButton> {
public:
    ButtonView(forms::TModalButton& button, QPushButton& widget, UserActionQueue& actions)
        : TypedView(button, widget) {
        // In a dialog, an auto-default button could be pressed by Enter while another widget has
        // the focus.
        widget.setAutoDefault(false);
        QObject::connect(&widget, &QPushButton::clicked, &widget,
                         [&button, &actions] { actions.Push([&button] { button.Click(); }); });
    }
    void Refresh() override {
        ControlView::Refresh();
        widget_.setText(Text(control_.Caption()));
    }
};

} // namespace

// The part shared by the views, which call it before showing their own content. The bounds are
// relative to the parent widget.
void ControlView::Refresh() {
    widget_.setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
    widget_.setVisible(control_.Visible());
    widget_.setEnabled(control_.Enabled());
}

std::unique_ptr<ControlView> MakeLabelView(forms::TLabel& label, QWidget& parent,
                                           UserActionQueue&) {
    return std::make_unique<LabelView>(label, NewChildWidget<QLabel>(label, parent));
}

std::unique_ptr<ControlView> MakeEditView(forms::TEdit& edit, QWidget& parent,
                                          UserActionQueue& actions) {
    return std::make_unique<EditView>(edit, NewChildWidget<QLineEdit>(edit, parent), actions);
}

std::unique_ptr<ControlView> MakeButtonView(forms::TModalButton& button, QWidget& parent,
                                            UserActionQueue& actions) {
    return std::make_unique<ButtonView>(button, NewChildWidget<QPushButton>(button, parent),
                                        actions);
}

} // namespace qtbackend
