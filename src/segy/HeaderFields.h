#pragma once
// The SEG-Y revision 0 fields at the start of the binary and the trace header, each declared
// once: its name, its offset from the start of its header and its width in bytes. The
// byte-order conversion is derived from these lists and the header accessors find their
// offsets in them, so a field's place is written in one spot only.

#include <cstdint>
#include <span>
#include <string_view>

namespace segy {

struct HeaderField {
    std::string_view name;
    int32_t offset; // bytes from the start of the header
    int32_t width;  // 2 or 4
};

// File bytes 3201-3260. The rest of the 400 bytes is unassigned in revision 0.
inline constexpr HeaderField BinHeadFields[] = {
    {"JobId", 0, 4},
    {"LineNumber", 4, 4},
    {"ReelNumber", 8, 4},
    {"TracesPerRecord", 12, 2},
    {"AuxTracesPerRecord", 14, 2},
    {"Dt", 16, 2},
    {"DtOrig", 18, 2},
    {"Ns", 20, 2},
    {"NsOrig", 22, 2},
    {"FormatCode", 24, 2},
    {"EnsembleFold", 26, 2},
    {"TraceSorting", 28, 2},
    {"VerticalSumCode", 30, 2},
    {"SweepFrequencyStart", 32, 2},
    {"SweepFrequencyEnd", 34, 2},
    {"SweepLength", 36, 2},
    {"SweepType", 38, 2},
    {"SweepTraceNumber", 40, 2},
    {"SweepTaperStart", 42, 2},
    {"SweepTaperEnd", 44, 2},
    {"TaperType", 46, 2},
    {"CorrelatedTraces", 48, 2},
    {"BinaryGainRecovered", 50, 2},
    {"AmplitudeRecovery", 52, 2},
    {"MeasurementSystem", 54, 2},
    {"ImpulsePolarity", 56, 2},
    {"VibratoryPolarity", 58, 2},
};

// Trace bytes 1-180. Bytes 181-240 are unassigned in revision 0.
inline constexpr HeaderField TraceHeadFields[] = {
    {"TraceSequenceLine", 0, 4},
    {"TraceSequenceReel", 4, 4},
    {"Ffid", 8, 4},
    {"TraceNumber", 12, 4},
    {"EnergySourcePoint", 16, 4},
    {"Cdp", 20, 4},
    {"CdpTrace", 24, 4},
    {"TraceIdentification", 28, 2},
    {"VerticallySummed", 30, 2},
    {"HorizontallyStacked", 32, 2},
    {"DataUse", 34, 2},
    {"Offset", 36, 4},
    {"ReceiverElevation", 40, 4},
    {"SourceSurfaceElevation", 44, 4},
    {"SourceDepth", 48, 4},
    {"ReceiverDatumElevation", 52, 4},
    {"SourceDatumElevation", 56, 4},
    {"SourceWaterDepth", 60, 4},
    {"GroupWaterDepth", 64, 4},
    {"ElevationScalar", 68, 2},
    {"CoordinateScalar", 70, 2},
    {"SourceX", 72, 4},
    {"SourceY", 76, 4},
    {"GroupX", 80, 4},
    {"GroupY", 84, 4},
    {"CoordinateUnits", 88, 2},
    {"WeatheringVelocity", 90, 2},
    {"SubWeatheringVelocity", 92, 2},
    {"SourceUpholeTime", 94, 2},
    {"GroupUpholeTime", 96, 2},
    {"SourceStatic", 98, 2},
    {"GroupStatic", 100, 2},
    {"TotalStatic", 102, 2},
    {"LagTimeA", 104, 2},
    {"LagTimeB", 106, 2},
    {"DelayRecordingTime", 108, 2},
    {"MuteStart", 110, 2},
    {"MuteEnd", 112, 2},
    {"Ns", 114, 2},
    {"Dt", 116, 2},
    {"GainType", 118, 2},
    {"InstrumentGainConstant", 120, 2},
    {"InstrumentInitialGain", 122, 2},
    {"Correlated", 124, 2},
    {"SweepFrequencyStart", 126, 2},
    {"SweepFrequencyEnd", 128, 2},
    {"SweepLength", 130, 2},
    {"SweepType", 132, 2},
    {"SweepTaperStart", 134, 2},
    {"SweepTaperEnd", 136, 2},
    {"TaperType", 138, 2},
    {"AliasFilterFrequency", 140, 2},
    {"AliasFilterSlope", 142, 2},
    {"NotchFilterFrequency", 144, 2},
    {"NotchFilterSlope", 146, 2},
    {"LowCutFrequency", 148, 2},
    {"HighCutFrequency", 150, 2},
    {"LowCutSlope", 152, 2},
    {"HighCutSlope", 154, 2},
    {"Year", 156, 2},
    {"DayOfYear", 158, 2},
    {"Hour", 160, 2},
    {"Minute", 162, 2},
    {"Second", 164, 2},
    {"TimeBasis", 166, 2},
    {"TraceWeightingFactor", 168, 2},
    {"GroupNumberOfRollSwitch", 170, 2},
    {"GroupNumberOfFirstTrace", 172, 2},
    {"GroupNumberOfLastTrace", 174, 2},
    {"GapSize", 176, 2},
    {"Overtravel", 178, 2},
};

// The bytes the fields take together: they must follow one another from offset 0 without a
// gap, each 2 or 4 bytes wide. Gives -1 when they do not, which the static_asserts below catch.
constexpr int32_t ContiguousLength(std::span<const HeaderField> fields) {
    int32_t at = 0;
    for (const HeaderField& f : fields) {
        if (f.offset != at || (f.width != 2 && f.width != 4))
            return -1;
        at += f.width;
    }
    return at;
}

constexpr int32_t BinHeadSwapRegion = 60;
constexpr int32_t TraceHeadSwapRegion = 180;
static_assert(ContiguousLength(BinHeadFields) == BinHeadSwapRegion);
static_assert(ContiguousLength(TraceHeadFields) == TraceHeadSwapRegion);

// The offset of the named field, checked at compile time to exist and to be `width` bytes wide
// (a call with an unknown name or a wrong width does not compile).
consteval int32_t FieldOffset(std::span<const HeaderField> fields, std::string_view name,
                              size_t width) {
    for (const HeaderField& f : fields)
        if (f.name == name) {
            if (static_cast<size_t>(f.width) != width)
                throw "the accessor's type does not match the field's width";
            return f.offset;
        }
    throw "no header field of that name";
}

} // namespace segy
