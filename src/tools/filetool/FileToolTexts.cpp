/*
 * Picks the text for a run's outcome, from the calling tool's ToolTexts where the tools differ and
 * from shared constants where they agree.
 */
#include "tools/filetool/FileToolTexts.h"

namespace tools {

std::string FileRunMessage(FileRunOutcome outcome, const ToolTexts& texts,
                           const std::string& outputFile) {
    const char* text = nullptr;
    switch (outcome) {
    case FileRunOutcome::Done:
        text = texts.done;
        break;
    case FileRunOutcome::Refused:
        text = texts.refused;
        break;
    case FileRunOutcome::SourceNotOpened:
        text = texts.sourceNotOpened;
        break;
    case FileRunOutcome::SourceNotLoaded:
        text = texts.sourceNotLoaded;
        break;
    case FileRunOutcome::OutputNotCreated:
        text = texts.outputNotCreated;
        break;
    case FileRunOutcome::NotStandard:
        text = MsgNotStandard;
        break;
    // The text stays null and the result is empty; the extraction tool words this outcome before
    // it would call here.
    case FileRunOutcome::TraceOutOfRange:
        break;
    case FileRunOutcome::SourceReadFailed:
        text = MsgSourceReadFailed;
        break;
    case FileRunOutcome::OutputWriteFailed:
        text = MsgOutputWriteFailed;
        break;
    // This case and the next return directly, since the path has to be joined on and text can only
    // point at a fixed string.
    case FileRunOutcome::SourceReadFailedOutputKept:
        return MsgSourceReadFailedOutputKept + outputFile + "!";
    case FileRunOutcome::OutputWriteFailedOutputKept:
        return MsgOutputWriteFailedOutputKept + outputFile + "!";
    }
    // A std::string must not be built from a null pointer, so a null entry in texts becomes an
    // empty message.
    return text ? text : "";
}

} // namespace tools
