#include "backends/qt/Boxes.h"

#include "backends/qt/UiFont.h"

#include <QFileDialog>
#include <QInputDialog>

namespace qtbackend {

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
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
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(QFileDialog::AcceptOpen);
    box.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = QtNameFilters(dialog.FilterEntries());
    if (!filters.isEmpty())
        box.setNameFilters(filters);
    if (!dialog.FileName().empty())
        box.selectFile(Text(dialog.FileName()));
}

void SetUpInputBox(QInputDialog& box, const std::string& caption, const std::string& prompt,
                   const std::string& value) {
    box.setFont(BoxFont());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(Text(caption));
    box.setLabelText(Text(prompt));
    box.setTextValue(Text(value));
}

} // namespace qtbackend
