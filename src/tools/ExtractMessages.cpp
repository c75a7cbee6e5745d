/*
 * Turns the outcomes of a table load and of an extraction run into the text for the user, by one
 * switch over each outcome type.
 */
#include "tools/ExtractMessages.h"

#include "rtl/Convert.h"
#include "tools/RunMessages.h"

namespace tools {

std::string ShotTableMessage(ShotTableOutcome outcome) {
    switch (outcome) {
    case ShotTableOutcome::Loaded:
        return {};
    case ShotTableOutcome::SourceNotOpened:
        return MsgSourceFileNotOpened;
    case ShotTableOutcome::NotStandard:
        return MsgNotStandard;
    case ShotTableOutcome::NotRegular:
        return MsgNotRegular;
    case ShotTableOutcome::SourceReadFailed:
        return MsgShotHeadReadFailed;
    }
    // Reached only by a value that matches no case. Without a default label, a compiler can warn
    // when a new enumerator is not handled.
    return {};
}

std::string ExtractMessage(const ExtractResult& result, int32_t tracesPerShot) {
    switch (result.outcome) {
    case ExtractOutcome::Done:
        return MsgExtractDone;
    case ExtractOutcome::SourceNotOpened:
        return MsgSourceFileNotOpened;
    case ExtractOutcome::SourceNotLoaded:
        return MsgSourceNotLoaded;
    case ExtractOutcome::OutputNotCreated:
        return MsgOutputFileNotOpened;
    case ExtractOutcome::TraceOutOfRange:
        // The only text built at run time, and the only use of row and tracesPerShot: row 3 with
        // 48 traces per shot names row 3 and the range 1 to 48.
        return "第" + rtl::IntToStr(result.row) + "行的道号必须在1到" +
               rtl::IntToStr(tracesPerShot) + "之间,抽取已在此行停止!";
    case ExtractOutcome::SourceReadFailed:
        return MsgSourceReadFailed;
    case ExtractOutcome::OutputWriteFailed:
        return MsgOutputWriteFailed;
    }
    return {};
}

} // namespace tools
