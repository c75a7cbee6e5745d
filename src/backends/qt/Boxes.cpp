#include "backends/qt/Boxes.h"

#include "backends/qt/UiFont.h"
#include "backends/qt/WindowIcon.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QScreen>
#include <QTreeView>

namespace qtbackend {

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// In the middle of the screen, whichever window is active. The window system's frame counts
// once it is known, as the box shows; a frame it adds later leaves the box that much off centre.
void CentreOnScreen(QWidget& box) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), box.frameGeometry().size());
        frame.moveCenter(screen->availableGeometry().center());
        box.move(frame.topLeft());
    }
}

// A message box takes its final size only as it shows; it is centred again then, before its
// window appears.
class CentreOnShow : public QObject {
public:
    explicit CentreOnShow(QWidget& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_ || event->type() != QEvent::Show)
            return false;
        box_.removeEventFilter(this);
        static_cast<QObject&>(box_).event(event);
        CentreOnScreen(box_);
        return true;
    }

private:
    QWidget& box_;
};

// What every box shares, once its content is set: the module's window icon, dialog buttons
// with their captions alone (some styles add an icon to each), and its place on the screen.
void FinishBox(QDialog& box) {
    box.setWindowIcon(ModuleWindowIcon());
    for (QDialogButtonBox* buttons : box.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : buttons->buttons())
            button->setIcon(QIcon());
    // The file dialog comes with a size of its own; the others fit their content.
    if (!box.testAttribute(Qt::WA_Resized))
        box.adjustSize();
    CentreOnScreen(box);
    new CentreOnShow(box);
}

// Qt keeps a column for the icon even when there is none, which pushes the text to the right;
// without it the text stands in the middle of the box, its margins even.
void CentreText(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!grid || !label)
        return;
    for (int i = grid->count() - 1; i >= 0; --i) {
        if (QSpacerItem* spacer = grid->itemAt(i)->spacerItem()) {
            grid->removeItem(spacer);
            delete spacer;
        }
    }
    grid->setContentsMargins(24, 16, 24, 12);
    grid->removeWidget(label);
    grid->addWidget(label, 0, 0, 1, grid->columnCount());
    label->setAlignment(Qt::AlignCenter);
}

} // namespace

void SetUpMessageBox(QMessageBox& box, QMessageBox::Icon icon, const std::string& caption,
                     const std::string& text) {
    box.setFont(BoxFont());
    box.setIcon(icon);
    box.setWindowTitle(Text(caption));
    box.setText(Text(text));
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(QMessageBox::Ok);
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        buttons->setCenterButtons(true);
    if (icon == QMessageBox::NoIcon)
        CentreText(box);
    FinishBox(box);
}

QStringList QtNameFilters(const std::vector<forms::FileFilter>& entries) {
    QStringList filters;
    for (const forms::FileFilter& entry : entries) {
        QStringList patterns;
        for (const std::string& pattern : entry.Patterns)
            if (!pattern.empty())
                patterns << Text(pattern);
        if (patterns.isEmpty())
            patterns << "*";
        filters << Text(entry.Description) + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

void SetUpOpenDialog(QFileDialog& box, const forms::TOpenDialog& dialog) {
    box.setFont(BoxFont());
    // The description alone shows, as the filter gives it; the patterns in Qt's brackets after
    // it still choose the files.
    box.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    box.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(dialog.FilterEntries());
    if (!filters.isEmpty())
        box.setNameFilters(filters);
    if (!dialog.FileName().empty())
        box.selectFile(Text(dialog.FileName()));
    // The size, type and date columns as wide as what they show; the name takes the rest.
    if (auto* details = box.findChild<QTreeView*>("treeView")) {
        QHeaderView& header = *details->header();
        header.setStretchLastSection(false);
        header.setSectionResizeMode(QHeaderView::ResizeToContents);
        header.setSectionResizeMode(0, QHeaderView::Stretch);
    }
    FinishBox(box);
}

void SetUpInputBox(QInputDialog& box, const std::string& caption, const std::string& prompt,
                   const std::string& value) {
    box.setFont(BoxFont());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(Text(caption));
    box.setLabelText(Text(prompt));
    box.setTextValue(Text(value));
    FinishBox(box);
}

} // namespace qtbackend
