/*
 * Takes over the open dialog's set-up whole, then switches the box to saving and turns off the
 * overwrite question.
 */
#include "backends/qt/SavePictureBox.h"

#include "backends/qt/Boxes.h"

#include <QFileDialog>

namespace qtbackend {

void SetUpSavePictureDialog(QFileDialog& box, const forms::TSavePictureDialog& dialog) {
    SetUpOpenDialog(box, dialog);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setOption(QFileDialog::DontConfirmOverwrite);
}

} // namespace qtbackend
