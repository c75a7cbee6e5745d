#pragma once
// How the back end sets up Qt's file dialog for the save-picture dialog.

#include "forms/SavePictureDialog.h"

class QFileDialog;

namespace qtbackend {

// The open dialog's set-up (filter, last name, Qt's own dialog), for saving: it takes a new
// name and, like the platform's dialog with its default options, replaces a file without
// asking.
void SetUpSavePictureDialog(QFileDialog& box, const forms::TSavePictureDialog& dialog);

} // namespace qtbackend
