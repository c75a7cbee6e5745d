#pragma once
// The dialog that picks the name of a picture file to write. Non-visual, like the open dialog
// whose rules it keeps (FileName, DefaultExt, Filter); the back end presents it as a save
// dialog that does not ask before replacing a file.

#include "forms/OpenDialog.h"

namespace forms {

// The file-type list of the picture dialogs: every picture format the platform knows, all of
// them first.
const std::string& GraphicFilter();

class TSavePictureDialog : public TOpenDialog {
public:
    // Its Filter starts as GraphicFilter().
    explicit TSavePictureDialog(TComponent* owner);
    std::string_view ClassName() const override { return "TSavePictureDialog"; }

protected:
    std::optional<std::string> Ask() override;
};

} // namespace forms
