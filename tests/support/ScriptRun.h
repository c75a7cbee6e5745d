#pragma once
// Runs a module export in-process under the scripted back end and returns what it wrote.

#include <functional>
#include <string>
#include <vector>

namespace forms {
class TControl;
}

namespace testsupport {

struct ScriptRun {
    std::vector<std::string> transcript; // one entry per line
    std::string error;                   // the script error, empty when the script fit

    bool Has(const std::string& line) const;
    std::string Text() const; // the transcript joined by newlines, for failure output
};

// beforeOpenDialog, if given, runs before each file dialog (open or save-picture) is answered,
// with its index from 0; onDraw each time a control draws itself at once while a handler runs (a
// progress bar's steps).
ScriptRun RunScript(const std::string& script, const std::function<void()>& exportCall,
                    const std::function<void(int)>& beforeOpenDialog = {},
                    const std::function<void(const forms::TControl&)>& onDraw = {});

// A double-quoted script string for a path or a text.
std::string Quote(const std::string& text);

} // namespace testsupport
