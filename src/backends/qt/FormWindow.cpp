#include "backends/qt/FormWindow.h"

#include "backends/qt/QtApplication.h"
#include "backends/qt/UiFont.h"
#include "backends/qt/ViewRegistry.h"
#include "backends/qt/WindowIcon.h"
#include "forms/Form.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <algorithm>

namespace qtbackend {

namespace {

using forms::TBorderIcon;
using forms::TFormBorderStyle;

bool FixedSize(TFormBorderStyle style) {
    return style != TFormBorderStyle::bsSizeable && style != TFormBorderStyle::bsSizeToolWin;
}

Qt::WindowFlags Frame(const forms::TForm& form) {
    using enum TFormBorderStyle;
    const TFormBorderStyle style = form.BorderStyle();
    if (style == bsNone)
        return Qt::Window | Qt::FramelessWindowHint;
    const bool toolFrame = style == bsToolWindow || style == bsSizeToolWin;
    // Dialog and tool frames have no minimise or maximise box.
    const bool boxes = style == bsSingle || style == bsSizeable;
    Qt::WindowFlags flags = toolFrame ? Qt::Tool : style == bsDialog ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const forms::TBorderIcons icons = form.BorderIcons();
    // Without the system menu the caption bar has no boxes at all.
    if (!icons.Contains(TBorderIcon::biSystemMenu))
        return flags;
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (boxes && icons.Contains(TBorderIcon::biMinimize))
        flags |= Qt::WindowMinimizeButtonHint;
    if (boxes && icons.Contains(TBorderIcon::biMaximize))
        flags |= Qt::WindowMaximizeButtonHint;
    if (!boxes && icons.Contains(TBorderIcon::biHelp))
        flags |= Qt::WindowContextHelpButtonHint;
    return flags;
}

} // namespace

FormWindow::FormWindow(forms::TForm& form)
    : QWidget(nullptr, Frame(form)), form_(form), actions_(form) {
    setObjectName(QString::fromStdString(form.Name()));
    setWindowIcon(ModuleWindowIcon());
    setFont(FormFont(form.Font()));
    setWindowModality(Qt::ApplicationModal);
    AddViews(form, *this);
    for (size_t i = 1; i < views_.size(); ++i)
        setTabOrder(&views_[i - 1]->Widget(), &views_[i]->Widget());
}

FormWindow::~FormWindow() {
    // Hidden while the action queue still stands: a cell editor that is open hands in its text
    // as it loses the focus, and that action goes with the run's other late ones.
    hide();
}

void FormWindow::AddViews(const forms::TControl& holder, QWidget& widget) {
    std::vector<forms::TControl*> controls = holder.Controls();
    std::stable_sort(controls.begin(), controls.end(),
                     [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
    for (forms::TControl* control : controls) {
        views_.push_back(MakeControlView(*control, widget, actions_));
        AddViews(*control, views_.back()->Widget());
    }
}

void FormWindow::Refresh() {
    setWindowTitle(QString::fromStdString(form_.Caption()));
    for (auto& view : views_)
        view->Refresh();
}

void FormWindow::ShowModal() {
    const QSize client(form_.ClientWidth(), form_.ClientHeight());
    if (FixedSize(form_.BorderStyle()))
        setFixedSize(client);
    else
        resize(client);
    const forms::TRect place = form_.ShownBounds(ScreenBounds());
    move(place.Left, place.Top);
    show();
    activateWindow();
    // The first control in tab order that takes the focus gets it, as the form shows.
    for (auto& view : views_) {
        QWidget& widget = view->Widget();
        if (widget.isVisibleTo(this) && widget.isEnabled() && widget.focusPolicy() & Qt::TabFocus) {
            widget.setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The form docks its panels to its new client size; the next wait shows them there. A
    // window of fixed size keeps the form's.
    const QSize size = event->size();
    if (FixedSize(form_.BorderStyle()) || size == QSize(form_.ClientWidth(), form_.ClientHeight()))
        return;
    forms::TForm& form = form_;
    actions_.Push([&form, size] {
        form.SetClientWidth(size.width());
        form.SetClientHeight(size.height());
    });
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: its close rule and close query run as the user's action.
    event->ignore();
    forms::TForm& form = form_;
    actions_.Push([&form] { form.Close(); });
}

} // namespace qtbackend
