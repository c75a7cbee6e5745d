// The extraction's table load on a file in memory, checked against the load's rules worked out
// here in 128 bits: which outcome, how many shots, and each shot number read from its own shot's
// first trace header, which must lie inside the file.
//
// Input: 9 bytes for the file size (SizeAroundTraceCount), one byte n and n bytes of the answer
// typed into the input box (asked when the header holds no traces per record), then the bytes
// that the file holds from offset 3200 on.

#include "FuzzCheck.h"
#include "MemoryFile.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"
#include "segy/ByteOrder.h"
#include "tools/extract/ReadShotTable.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Loads of more shots than this but no more than the limit are sound and merely slow (a header
// read per shot): they are left out, so that the fuzzer spends its time elsewhere.
constexpr int64_t SlowShots = 1000;

struct Expected {
    tools::ShotTableOutcome outcome = tools::ShotTableOutcome::NotStandard;
    int64_t shots = 0;
    int64_t shotLength = 0;
    bool divisionByZero = false;
    bool conversionError = false;
};

Expected Work(const segy::SegyBinHead& head, int64_t fileSize, const std::string& answer) {
    Expected e;
    int64_t tracesPerShot = head.TracesPerRecord();
    if (tracesPerShot == 0) {
        try {
            tracesPerShot = rtl::StrToInt(answer);
        } catch (const rtl::EConvertError&) {
            e.conversionError = true;
            return e;
        }
    }
    const __int128 length = __int128{head.Ns()} * head.BytesPerSample() + 240;
    const __int128 d = __int128{fileSize} - 3600;
    const __int128 count = d / length;
    if (d % length != 0 || count < INT32_MIN || count > INT32_MAX ||
        (count < 0 && tracesPerShot < 0))
        return e;
    if (tracesPerShot == 0) {
        e.divisionByZero = true;
        return e;
    }
    if (count % tracesPerShot != 0) {
        e.outcome = tools::ShotTableOutcome::NotRegular;
        return e;
    }
    e.shots = static_cast<int64_t>(count / tracesPerShot);
    e.shotLength = static_cast<int64_t>(tracesPerShot * length);
    e.outcome = e.shots > tools::MaxShotCount ? tools::ShotTableOutcome::TooManyShots
                                              : tools::ShotTableOutcome::Loaded;
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 10 || size < 10u + data[9])
        return 0;
    const std::string answer(reinterpret_cast<const char*>(data) + 10, data[9]);
    const std::vector<uint8_t> content(data + 10 + data[9], data + size);
    segy::SegyBinHead head;
    if (!content.empty())
        std::memcpy(head.bytes.data(), content.data(), std::min<size_t>(content.size(), 400));
    segy::SwapBinHead(head);
    const int64_t fileSize =
        SizeAroundTraceCount(data, segy::TraceLength(head.Ns(), head.BytesPerSample()));

    static MemoryFile file;
    file.Fill(fileSize, 3200, content);
    // The header as the file holds it, zero where it ends.
    const std::vector<uint8_t> held = file.Read(3200, 400);
    std::memcpy(head.bytes.data(), held.data(), 400);
    segy::SwapBinHead(head);
    const Expected expected = Work(head, fileSize, answer);
    if (expected.outcome == tools::ShotTableOutcome::Loaded && expected.shots > SlowShots)
        return 0;

    bool asked = false;
    std::optional<tools::ShotTable> table;
    try {
        table = tools::ReadShotTable(file.Path(), [&] {
            FUZZ_CHECK(!asked, "asked twice");
            asked = true;
            return answer;
        });
    } catch (const rtl::EConvertError&) {
        FUZZ_CHECK(expected.conversionError, "a conversion error from a load that needs none");
    } catch (const rtl::EDivByZero&) {
        FUZZ_CHECK(expected.divisionByZero, "a division by zero from a load that has none");
    }
    FUZZ_CHECK(asked == (head.TracesPerRecord() == 0), "the input box asked, or did not, wrongly");
    if (!table) {
        FUZZ_CHECK(expected.conversionError || expected.divisionByZero, "the load raised");
        return 0;
    }
    FUZZ_CHECK(!expected.conversionError && !expected.divisionByZero, "the load did not raise");
    FUZZ_CHECK(table->outcome == expected.outcome,
               "outcome " + std::to_string(static_cast<int>(table->outcome)) + ", not " +
                   std::to_string(static_cast<int>(expected.outcome)));
    if (table->outcome != tools::ShotTableOutcome::Loaded) {
        FUZZ_CHECK(table->shotNumbers.empty(), "shot numbers from a load that failed");
        return 0;
    }
    FUZZ_CHECK(table->geometry.describesSource, "a completed load does not describe its source");
    FUZZ_CHECK(table->geometry.shotCount == expected.shots, "shot count");
    const size_t rows = expected.shots > 0 ? static_cast<size_t>(expected.shots) : 0;
    FUZZ_CHECK(table->shotNumbers.size() == rows, "one shot number per shot");
    for (size_t i = 0; i < rows; ++i) {
        const int64_t at = 3600 + static_cast<int64_t>(i) * expected.shotLength;
        FUZZ_CHECK(at >= 3600 && at + 240 <= fileSize, "a shot's first trace outside the file");
        const std::vector<uint8_t> ffid = file.Read(at + 8, 4);
        const int32_t number =
            static_cast<int32_t>(uint32_t{ffid[0]} << 24 | ffid[1] << 16 | ffid[2] << 8 | ffid[3]);
        FUZZ_CHECK(table->shotNumbers[i] == number, "shot " + std::to_string(i) + "'s number");
    }
    return 0;
}
