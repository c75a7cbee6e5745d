#pragma once
// The module's modal boxes.

#include <string>

namespace forms {

// One text, an OK button, no icon, captioned with the application title, centred on the
// screen; returns when the user dismisses it.
void ShowMessageBox(const std::string& text);

// The edited text, or defaultText when the user cancels.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText);

} // namespace forms
