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
    TraceOutOfRange,   // a typed trace number outside the shot; the output ends before its row
    SourceReadFailed,  // the source ended before its last trace; the incomplete output is removed
    OutputWriteFailed, // the output could not be written in full; the incomplete output is removed
    // As the two above, but the incomplete output could not be removed.
    SourceReadFailedOutputKept,
    OutputWriteFailedOutputKept
};

// The outcome of a run that failed for cause and then removed its incomplete output, or tried to.
constexpr FileRunOutcome AfterRemoval(FileRunOutcome cause, bool removed) {
    if (removed)
        return cause;
    if (cause == FileRunOutcome::SourceReadFailed)
        return FileRunOutcome::SourceReadFailedOutputKept;
    if (cause == FileRunOutcome::OutputWriteFailed)
        return FileRunOutcome::OutputWriteFailedOutputKept;
    return cause;
}

} // namespace tools
