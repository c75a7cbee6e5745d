#pragma once
// A file tool's run on a source that another program cuts short while the run reads its traces:
// the run must say so and leave no output behind.

#include "ScriptRun.h"

#include <functional>
#include <string>

namespace testsupport {

// Writes a source of three traces of 1000 samples and cuts it short, as its traces are first
// read, before the first header, inside the second header and inside the last trace's samples;
// each time runs the dialog on it (runTool chooses source and output and presses OK) and expects
// the read failure's message instead of doneMessage, the dialog closed by OK, and no output.
void ExpectSourceEndingDuringRunLeavesNoOutput(const std::string& source, const std::string& output,
                                               const std::function<ScriptRun()>& runTool,
                                               const std::string& doneMessage);

} // namespace testsupport
