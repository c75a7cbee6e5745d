#pragma once
// The application object of the module: its title and its error display. It never has a main
// form, so dialogs created with Application().MainForm() as owner have none.

#include "rtl/Exceptions.h"

#include <string>
#include <string_view>

namespace forms {

class TForm;

class TApplication {
public:
    // Computed from the module's file on first use (the program's where the module is none).
    const std::string& Title();
    void SetTitle(std::string title);
    TForm* MainForm() const { return nullptr; }
    // The error display: ErrorDisplayText of the message, with an error icon, captioned with
    // the title.
    void ShowException(const rtl::Exception& error);

private:
    std::string title_;
    bool titleKnown_ = false;
};

TApplication& Application();

// The title for a module file: the name without folder and without everything from its first
// period on, every character after the first in lower case ("/x/SeisTools.so" -> "Seistools").
std::string TitleFromModulePath(std::string_view path);

// The message with "." appended when its last byte sorts after ".".
std::string ErrorDisplayText(std::string_view message);

} // namespace forms
