#pragma once
// How the back end sets up Qt's boxes for the module's boxes, before they run.

#include "forms/OpenDialog.h"

#include <QMessageBox>
#include <QStringList>
#include <string>
#include <vector>

class QFileDialog;
class QInputDialog;

namespace qtbackend {

// One text, OK only, the given icon; parentless, so Qt centres it on the screen.
void SetUpMessageBox(QMessageBox& box, QMessageBox::Icon icon, const std::string& caption,
                     const std::string& text);

// Each entry as "Description (pattern pattern)"; an entry without patterns shows every file.
QStringList QtNameFilters(const std::vector<forms::FileFilter>& entries);

// Qt's own dialog (it works on any platform plugin), filtered as the dialog's Filter says,
// showing the name last chosen in it, and taking a name of a file that does not exist yet.
void SetUpOpenDialog(QFileDialog& box, const forms::TOpenDialog& dialog);

void SetUpInputBox(QInputDialog& box, const std::string& caption, const std::string& prompt,
                   const std::string& value);

} // namespace qtbackend
