#pragma once
// How a run of one of the three file tools ended.

namespace tools {

enum class FileRunOutcome {
    Done,
    Refused, // the typed value is outside what the tool can write; no output was created
    SourceNotOpened,
    SourceNotLoaded, // the loaded table does not describe the source as it is now; nothing made
    OutputNotCreated,
    NotStandard,
    TraceOutOfRange,  // a typed trace number outside the shot; the output ends before its row
    SourceReadFailed, // the source ended before its last trace; the incomplete output is removed
    OutputWriteFailed // the output could not be written in full; the incomplete output is removed
};

} // namespace tools
