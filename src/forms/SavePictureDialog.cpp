/*
 * Makes a save dialog for pictures out of TOpenDialog: the constructor presets the filter, and Ask
 * calls another back-end dialog, while the inherited Execute still handles the extension and
 * FileName.
 */
#include "forms/SavePictureDialog.h"

#include "forms/Backend.h"

namespace forms {

const std::string& GraphicFilter() {
    static const std::string filter =
        "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|"
        "Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";
    return filter;
}

TSavePictureDialog::TSavePictureDialog(TComponent* owner) : TOpenDialog(owner) {
    SetFilter(GraphicFilter());
}

std::optional<std::string> TSavePictureDialog::Ask() {
    return BackendForBox().RunSavePictureDialog(*this);
}

} // namespace forms
