/*
 * Both boxes go to the back end that BackendForBox returns.
 */
#include "forms/Dialogs.h"

#include "forms/Application.h"
#include "forms/Backend.h"

namespace forms {

void ShowMessageBox(const std::string& text) {
    BackendForBox().ShowMessageBox(Application().Title(), text);
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultText) {
    // An accepted empty text is still a value; only a missing result becomes defaultText.
    return BackendForBox().RunInputBox(caption, prompt, defaultText).value_or(defaultText);
}

} // namespace forms
