// The SEG-Y header conversion, the header load and the standard-file test, on a file in memory.
//
// Input: 8 bytes of trace count and 1 of size offset (see FileSize), then the bytes that the file
// holds from offset 3200 on (its binary header, then the first trace header). Checked: each
// conversion is its own inverse, touches only its region, and gives the fields as the big-endian
// bytes hold them; the header load gives the file's bytes alone, whatever the header held
// before; the standard-file test agrees with the size arithmetic done here in 128 bits.

#include "FuzzCheck.h"
#include "MemoryFile.h"
#include "rtl/FileHandles.h"
#include "segy/ByteOrder.h"
#include "segy/StandardFile.h"
#include "tools/filetool/ReadBinHead.h"

#include <cstring>
#include <vector>

namespace {

int32_t Be(const uint8_t* bytes, int width) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | bytes[i];
    return width == 2 ? static_cast<int16_t>(value) : static_cast<int32_t>(value);
}

// The revision-0 fields at the start of each header, as (first offset, count, width).
struct FieldGroup {
    int offset, count, width;
};
constexpr FieldGroup BinFields[] = {{0, 3, 4}, {12, 24, 2}};
constexpr FieldGroup TraceFields[] = {{0, 7, 4},  {28, 4, 2}, {36, 8, 4},
                                      {68, 2, 2}, {72, 4, 4}, {88, 46, 2}};

// Converted, every field reads in machine order what its big-endian bytes held, every byte past
// the region is as it was, and converting again gives the header back.
template <class Header, size_t N>
void CheckSwap(const Header& raw, void (*swap)(Header&), const FieldGroup (&groups)[N],
               size_t region) {
    Header header = raw;
    swap(header);
    for (const FieldGroup& g : groups)
        for (int f = 0; f < g.count; ++f) {
            const int at = g.offset + f * g.width;
            int32_t machine = 0;
            std::memcpy(&machine, header.bytes.data() + at, g.width);
            if (g.width == 2)
                machine = static_cast<int16_t>(machine);
            FUZZ_CHECK(machine == Be(raw.bytes.data() + at, g.width),
                       "the field at offset " + std::to_string(at));
        }
    FUZZ_CHECK(std::memcmp(header.bytes.data() + region, raw.bytes.data() + region,
                           header.bytes.size() - region) == 0,
               "the conversion changed a byte past its region");
    swap(header);
    FUZZ_CHECK(header.bytes == raw.bytes, "converting twice does not give the header back");
}

void CheckBinHead(const segy::SegyBinHead& raw) {
    CheckSwap(raw, segy::SwapBinHead, BinFields, segy::BinHeadSwapRegion);
    segy::SegyBinHead head = raw;
    segy::SwapBinHead(head);
    const uint8_t* b = raw.bytes.data();
    FUZZ_CHECK(head.TracesPerRecord() == Be(b + 12, 2), "TracesPerRecord");
    FUZZ_CHECK(head.Dt() == static_cast<uint16_t>(Be(b + 16, 2)), "Dt");
    FUZZ_CHECK(head.Ns() == static_cast<uint16_t>(Be(b + 20, 2)), "Ns");
    FUZZ_CHECK(head.FormatCode() == Be(b + 24, 2), "FormatCode");
    FUZZ_CHECK(head.BytesPerSample() == (Be(b + 24, 2) == 3 ? 2 : 4), "bytes per sample");
}

void CheckTraceHead(const segy::SegyTraceHead& raw) {
    CheckSwap(raw, segy::SwapTraceHead, TraceFields, segy::TraceHeadSwapRegion);
    segy::SegyTraceHead head = raw;
    segy::SwapTraceHead(head);
    const uint8_t* b = raw.bytes.data();
    FUZZ_CHECK(head.Ffid() == Be(b + 8, 4), "Ffid");
    FUZZ_CHECK(head.Ns() == static_cast<uint16_t>(Be(b + 114, 2)), "trace Ns");
    FUZZ_CHECK(head.Dt() == static_cast<uint16_t>(Be(b + 116, 2)), "trace Dt");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 9)
        return 0;
    const std::vector<uint8_t> content(data + 9, data + size);
    segy::SegyBinHead rawBin;
    segy::SegyTraceHead rawTrace;
    if (!content.empty())
        std::memcpy(rawBin.bytes.data(), content.data(), std::min<size_t>(content.size(), 400));
    if (content.size() > 400)
        std::memcpy(rawTrace.bytes.data(), content.data() + 400,
                    std::min<size_t>(content.size() - 400, 240));
    CheckBinHead(rawBin);
    CheckTraceHead(rawTrace);

    static MemoryFile file;
    segy::SegyBinHead expected = rawBin;
    segy::SwapBinHead(expected);
    const int32_t traceLength = segy::TraceLength(expected.Ns(), expected.BytesPerSample());
    const int64_t fileSize = SizeAroundTraceCount(data, traceLength);
    file.Fill(fileSize, 3200, content);

    // What the file holds from 3200 on, zero where it ends.
    segy::SegyBinHead held;
    const std::vector<uint8_t> bytes = file.Read(3200, 400);
    std::memcpy(held.bytes.data(), bytes.data(), 400);
    segy::SwapBinHead(held);
    for (uint8_t before : {uint8_t{0}, uint8_t{0xA5}}) {
        segy::SegyBinHead loaded;
        loaded.bytes.fill(before);
        FUZZ_CHECK(tools::ReadBinHead(file.Path(), loaded), "the header load did not open");
        FUZZ_CHECK(loaded.bytes == held.bytes, "the header load kept bytes of another source");
    }

    const int32_t ns = held.Ns();
    const int32_t bytesPerSample = held.BytesPerSample();
    const int handle = rtl::FileOpenRead(file.Path());
    FUZZ_CHECK(handle != rtl::InvalidHandle, "the source did not open");
    const segy::StandardTestResult test = segy::StandardFileTest(handle, ns, bytesPerSample);
    FUZZ_CHECK(rtl::FileSeek(handle, 0, rtl::SeekOrigin::Current) == fileSize,
               "the test leaves the source elsewhere than at its end");
    rtl::FileClose(handle);

    const __int128 length = __int128{ns} * bytesPerSample + 240;
    const __int128 d = __int128{fileSize} - 3600;
    const __int128 count = d / length;
    const bool standard = d % length == 0 && count >= INT32_MIN && count <= INT32_MAX;
    FUZZ_CHECK(test.standard == standard, "standard-file test, size " + std::to_string(fileSize));
    if (standard)
        FUZZ_CHECK(test.traceCount == count, "trace count, size " + std::to_string(fileSize));
    return 0;
}
