/*
 * Turns the outcomes of the table load and of the extraction run into the text the dialog shows,
 * leaving the run outcomes that are not particular to this tool to FileRunMessage.
 */
#include "tools/extract/ExtractTexts.h"

#include "rtl/Convert.h"

namespace tools {

std::string ShotTableMessage(ShotTableOutcome outcome) {
    switch (outcome) {
    case ShotTableOutcome::Loaded:
        return {};
    case ShotTableOutcome::SourceNotOpened:
        return ExtractTexts.sourceNotOpened;
    case ShotTableOutcome::NotStandard:
        return MsgNotStandard;
    case ShotTableOutcome::NotRegular:
        return MsgNotRegular;
    case ShotTableOutcome::TooManyShots:
        return MsgTooManyShots;
    case ShotTableOutcome::SourceReadFailed:
        return MsgShotHeadReadFailed;
    }
    return {};
}

std::string ExtractMessage(const ExtractResult& result, int32_t tracesPerShot,
                           const std::string& outputFile) {
    // Caught before FileRunMessage, which has no text for this outcome and would return an empty
    // string. For row 3 with 48 traces per shot, the message names row 3 and the range 1 to 48.
    if (result.outcome == FileRunOutcome::TraceOutOfRange)
        return "第" + rtl::IntToStr(result.row) + "行的道号必须在1到" +
               rtl::IntToStr(tracesPerShot) + "之间,抽取已在此行停止!";
    return FileRunMessage(result.outcome, ExtractTexts, outputFile);
}

} // namespace tools
