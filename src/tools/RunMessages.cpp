/*
 * Turns the outcome of a run into its text: the done and refused texts come from the calling tool,
 * while the other outcomes share fixed messages.
 */
#include "tools/RunMessages.h"

namespace tools {

std::string TraceFileMessage(TraceFileOutcome outcome, const ToolTexts& texts) {
    switch (outcome) {
    case TraceFileOutcome::Done:
        return texts.done;
    case TraceFileOutcome::Refused:
        return texts.refused;
    case TraceFileOutcome::SourceNotOpened:
        return MsgSourceDataNotOpened;
    case TraceFileOutcome::OutputNotCreated:
        return MsgOutputDataNotOpened;
    case TraceFileOutcome::NotStandard:
        return MsgNotStandard;
    case TraceFileOutcome::SourceReadFailed:
        return MsgSourceReadFailed;
    case TraceFileOutcome::OutputWriteFailed:
        return MsgOutputWriteFailed;
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace tools
