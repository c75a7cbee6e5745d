// Every field of the two headers against the SEG-Y revision 0 layout written out here on its
// own, in the byte numbers of the standard (counting from 1), and the conversion checked field
// by field after a single pass, so that a field moved, widened or narrowed in the declared
// lists fails here even though converting twice would hide it.

#include "segy/HeaderFields.h"
#include "segy/ByteOrder.h"
#include "segy/Headers.h"

#include <gtest/gtest.h>
#include <numeric>
#include <span>

using namespace segy;

namespace {

// One row of the expected layout. The rows are typed in by hand and must not be derived from the
// declared lists, or a mistake there would confirm itself.
struct StandardField {
    const char* name;
    // With both ends included the width is last - first + 1, and the offset in the header is first
    // less the number of the header's first byte. TracesPerRecord at 3213 to 3214 thus has width 2
    // and offset 12.
    int first, last; // byte numbers from 1, inclusive
};

// File bytes; the binary header starts at 3201.
constexpr StandardField BinStandard[] = {
    {"JobId", 3201, 3204},
    {"LineNumber", 3205, 3208},
    {"ReelNumber", 3209, 3212},
    {"TracesPerRecord", 3213, 3214},
    {"AuxTracesPerRecord", 3215, 3216},
    {"Dt", 3217, 3218},
    {"DtOrig", 3219, 3220},
    {"Ns", 3221, 3222},
    {"NsOrig", 3223, 3224},
    {"FormatCode", 3225, 3226},
    {"EnsembleFold", 3227, 3228},
    {"TraceSorting", 3229, 3230},
    {"VerticalSumCode", 3231, 3232},
    {"SweepFrequencyStart", 3233, 3234},
    {"SweepFrequencyEnd", 3235, 3236},
    {"SweepLength", 3237, 3238},
    {"SweepType", 3239, 3240},
    {"SweepTraceNumber", 3241, 3242},
    {"SweepTaperStart", 3243, 3244},
    {"SweepTaperEnd", 3245, 3246},
    {"TaperType", 3247, 3248},
    {"CorrelatedTraces", 3249, 3250},
    {"BinaryGainRecovered", 3251, 3252},
    {"AmplitudeRecovery", 3253, 3254},
    {"MeasurementSystem", 3255, 3256},
    {"ImpulsePolarity", 3257, 3258},
    {"VibratoryPolarity", 3259, 3260},
};

// Trace bytes.
constexpr StandardField TraceStandard[] = {
    {"TraceSequenceLine", 1, 4},
    {"TraceSequenceReel", 5, 8},
    {"Ffid", 9, 12},
    {"TraceNumber", 13, 16},
    {"EnergySourcePoint", 17, 20},
    {"Cdp", 21, 24},
    {"CdpTrace", 25, 28},
    {"TraceIdentification", 29, 30},
    {"VerticallySummed", 31, 32},
    {"HorizontallyStacked", 33, 34},
    {"DataUse", 35, 36},
    {"Offset", 37, 40},
    {"ReceiverElevation", 41, 44},
    {"SourceSurfaceElevation", 45, 48},
    {"SourceDepth", 49, 52},
    {"ReceiverDatumElevation", 53, 56},
    {"SourceDatumElevation", 57, 60},
    {"SourceWaterDepth", 61, 64},
    {"GroupWaterDepth", 65, 68},
    {"ElevationScalar", 69, 70},
    {"CoordinateScalar", 71, 72},
    {"SourceX", 73, 76},
    {"SourceY", 77, 80},
    {"GroupX", 81, 84},
    {"GroupY", 85, 88},
    {"CoordinateUnits", 89, 90},
    {"WeatheringVelocity", 91, 92},
    {"SubWeatheringVelocity", 93, 94},
    {"SourceUpholeTime", 95, 96},
    {"GroupUpholeTime", 97, 98},
    {"SourceStatic", 99, 100},
    {"GroupStatic", 101, 102},
    {"TotalStatic", 103, 104},
    {"LagTimeA", 105, 106},
    {"LagTimeB", 107, 108},
    {"DelayRecordingTime", 109, 110},
    {"MuteStart", 111, 112},
    {"MuteEnd", 113, 114},
    {"Ns", 115, 116},
    {"Dt", 117, 118},
    {"GainType", 119, 120},
    {"InstrumentGainConstant", 121, 122},
    {"InstrumentInitialGain", 123, 124},
    {"Correlated", 125, 126},
    {"SweepFrequencyStart", 127, 128},
    {"SweepFrequencyEnd", 129, 130},
    {"SweepLength", 131, 132},
    {"SweepType", 133, 134},
    {"SweepTaperStart", 135, 136},
    {"SweepTaperEnd", 137, 138},
    {"TaperType", 139, 140},
    {"AliasFilterFrequency", 141, 142},
    {"AliasFilterSlope", 143, 144},
    {"NotchFilterFrequency", 145, 146},
    {"NotchFilterSlope", 147, 148},
    {"LowCutFrequency", 149, 150},
    {"HighCutFrequency", 151, 152},
    {"LowCutSlope", 153, 154},
    {"HighCutSlope", 155, 156},
    {"Year", 157, 158},
    {"DayOfYear", 159, 160},
    {"Hour", 161, 162},
    {"Minute", 163, 164},
    {"Second", 165, 166},
    {"TimeBasis", 167, 168},
    {"TraceWeightingFactor", 169, 170},
    {"GroupNumberOfRollSwitch", 171, 172},
    {"GroupNumberOfFirstTrace", 173, 174},
    {"GroupNumberOfLastTrace", 175, 176},
    {"GapSize", 177, 178},
    {"Overtravel", 179, 180},
};

// Compares the declared list with the standard row by row, so the order of the fields matters too.
// The parameter firstByte turns the standard's numbering into offsets from 0: 3201 for the binary
// header and 1 for the trace header.
void ExpectSameFields(std::span<const HeaderField> declared,
                      std::span<const StandardField> standard, int firstByte) {
    // A difference in length ends the function here; the loop indexes both lists by the size of
    // one.
    ASSERT_EQ(declared.size(), standard.size());
    for (size_t i = 0; i < standard.size(); ++i) {
        const StandardField& s = standard[i];
        EXPECT_EQ(declared[i].name, s.name) << "field " << i;
        EXPECT_EQ(declared[i].offset, s.first - firstByte) << s.name;
        // Checking the width as well as the offset catches two 2-byte fields declared as one of 4
        // bytes.
        EXPECT_EQ(declared[i].width, s.last - s.first + 1) << s.name;
    }
}

// One pass over a header of distinct bytes: every field of the standard comes out reversed, and
// every byte after the last field stays.
template <class Head>
void ExpectEachFieldReversed(std::span<const StandardField> standard, int firstByte,
                             void (*swap)(Head&)) {
    Head before;
    // The values wrap after 256, but the fields cover just 60 and 180 bytes, so no two bytes
    // inside them are equal and a byte taken from a wrong place cannot pass for the right one.
    std::iota(before.bytes.begin(), before.bytes.end(), uint8_t{7});
    Head after = before;
    // The swap is applied once. A second pass would restore the header even if the fields were
    // paired wrongly.
    swap(after);
    // This relies on the table's last row being the field that ends furthest back: 3260 - 3201 + 1
    // = 60 for the binary header, and 180 for the trace header. A row added out of order would
    // move this border.
    const size_t end = standard.back().last - firstByte + 1;
    for (const StandardField& s : standard) {
        // For JobId, at is 0 and width is 4, so the bytes 7, 8, 9, 10 must come out as 10, 9, 8,
        // 7. A swap that treated it as two 2-byte fields would give 8, 7, 10, 9 and fail.
        const int at = s.first - firstByte, width = s.last - s.first + 1;
        for (int b = 0; b < width; ++b)
            EXPECT_EQ(after.bytes[at + b], before.bytes[at + width - 1 - b])
                << s.name << " byte " << b;
    }
    // These bytes belong to no field of the table, so the swap has no business moving them.
    for (size_t j = end; j < before.bytes.size(); ++j)
        EXPECT_EQ(after.bytes[j], before.bytes[j]) << "byte " << j << " is outside every field";
}

} // namespace

// Holds the declared lists and the behaviour of the swap functions against the same tables
// separately, so the swap is tested even if it should not follow the lists.
TEST(HeaderFields, EachFieldStandsWhereTheStandardPutsIt) {
    ExpectSameFields(BinHeadFields, BinStandard, 3201);
    ExpectEachFieldReversed(BinStandard, 3201, &SwapBinHead);
    ExpectSameFields(TraceHeadFields, TraceStandard, 1);
    ExpectEachFieldReversed(TraceStandard, 1, &SwapTraceHead);
}

// The accessors read the bytes of the field they are named after.
TEST(HeaderFields, AccessorsReadTheirOwnFields) {
    // No swap is done here: the accessors work on bytes already in machine order, and the
    // numbering from 0 makes each value tell which offset it was read from.
    SegyBinHead bin;
    std::iota(bin.bytes.begin(), bin.bytes.end(), uint8_t{0});
    // Puts two bytes together with the low one first, as a little-endian machine does; the shift
    // binds tighter than the |. Ns at offset 20 gives 20 + 21 * 256 = 5396, and an accessor one
    // field off would read 5910 or 4882.
    auto le16 = [](const auto& bytes, int first) {
        return static_cast<uint16_t>(bytes[first] | bytes[first + 1] << 8);
    };
    // The cast brings the accessor's result to the unsigned type that le16 returns, so both sides
    // compare as the same 16 bits.
    EXPECT_EQ(static_cast<uint16_t>(bin.TracesPerRecord()), le16(bin.bytes, 3213 - 3201));
    EXPECT_EQ(bin.Dt(), le16(bin.bytes, 3217 - 3201));
    EXPECT_EQ(bin.DtOrig(), le16(bin.bytes, 3219 - 3201));
    EXPECT_EQ(bin.Ns(), le16(bin.bytes, 3221 - 3201));
    EXPECT_EQ(bin.NsOrig(), le16(bin.bytes, 3223 - 3201));
    EXPECT_EQ(static_cast<uint16_t>(bin.FormatCode()), le16(bin.bytes, 3225 - 3201));

    SegyTraceHead trace;
    std::iota(trace.bytes.begin(), trace.bytes.end(), uint8_t{0});
    // Ffid takes four bytes from offset 8, which make 185207048; reading just two of them would
    // give 2312.
    EXPECT_EQ(trace.Ffid(), 8 | 9 << 8 | 10 << 16 | 11 << 24);
    // The trace header's numbering starts at 1, so byte 115 is offset 114 and the value is 114 +
    // 115 * 256 = 29554.
    EXPECT_EQ(trace.Ns(), le16(trace.bytes, 115 - 1));
    EXPECT_EQ(trace.Dt(), le16(trace.bytes, 117 - 1));
}
