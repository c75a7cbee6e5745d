// Any bytes as a SEG-Y file for the host's reading. Each input ends in a clear refusal or in
// traces that match the file exactly, and never in the SEG-Y library ending the process (its
// assertions stay on in the Debian build): every size it is given must come from the host's own
// checks. What was read is also written out and read back, which must give the same traces.

#include "FuzzCheck.h"
#include "host/HostFileError.h"
#include "host/HostSegyLayout.h"
#include "host/HostTraceWriter.h"
#include "host/HostTraces.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

uint32_t Be(const uint8_t* bytes, int32_t size) {
    uint32_t value = 0;
    for (int32_t i = 0; i < size; ++i)
        value = value << 8 | bytes[i];
    return value;
}

// The sample as an integer format stores it, or the IEEE float's bits; false for IBM floats,
// which only the library decodes.
bool ExpectedBits(int16_t formatCode, const uint8_t* bytes, uint32_t& bits) {
    const uint32_t raw = Be(bytes, host::DecodableFormat(formatCode));
    switch (formatCode) {
    case 2:
        bits = std::bit_cast<uint32_t>(static_cast<float>(static_cast<int32_t>(raw)));
        return true;
    case 3:
        bits = std::bit_cast<uint32_t>(static_cast<float>(static_cast<int16_t>(raw)));
        return true;
    case 5:
        bits = raw;
        return true;
    case 8:
        bits = std::bit_cast<uint32_t>(static_cast<float>(static_cast<int8_t>(raw)));
        return true;
    default:
        return false;
    }
}

void CheckMatchesFile(host::HostTraces& traces, const uint8_t* data, size_t size) {
    const int16_t formatCode = static_cast<int16_t>(Be(data + 3224, 2));
    const int32_t bytesPerSample = host::DecodableFormat(formatCode);
    FUZZ_CHECK(bytesPerSample > 0, "read a format it cannot decode");
    FUZZ_CHECK(traces.DotCount() == static_cast<int32_t>(Be(data + 3220, 2)), "samples per trace");
    const size_t traceBytes = 240 + static_cast<size_t>(traces.DotCount()) * bytesPerSample;
    FUZZ_CHECK(traces.ChCount() > 0 && size == 3600 + traces.ChCount() * traceBytes, "trace count");
    FUZZ_CHECK(std::memcmp(traces.TextHeader().data(), data, 3200) == 0, "textual header");
    FUZZ_CHECK(std::memcmp(traces.BinaryHeader().data(), data + 3200, 400) == 0, "binary header");
    for (int32_t t = 0; t < traces.ChCount(); ++t) {
        const uint8_t* trace = data + 3600 + t * traceBytes;
        FUZZ_CHECK(std::memcmp(traces.TraceHeader(t), trace, 240) == 0, "trace header");
        FUZZ_CHECK(traces.Traces()[t] == traces.Trace(t), "trace pointers");
        for (int32_t i = 0; i < traces.DotCount(); ++i) {
            uint32_t bits;
            if (ExpectedBits(formatCode, trace + 240 + i * bytesPerSample, bits))
                FUZZ_CHECK(std::bit_cast<uint32_t>(traces.Trace(t)[i]) == bits, "sample value");
        }
    }
}

void CheckWrittenReadsBack(const host::HostTraces& traces) {
    // A scratch folder for the whole run, in memory where the machine has it, removed at exit.
    static const struct Scratch {
        std::string folder =
            (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                       : std::filesystem::temp_directory_path()) /
            "host-traces-fuzz-XXXXXX";
        Scratch() { FUZZ_CHECK(::mkdtemp(folder.data()) != nullptr, "scratch folder"); }
        ~Scratch() { ::rmdir(folder.c_str()); }
    } scratch;
    const std::string out = scratch.folder + "/out.sgy";
    host::WriteHostTraces(traces, out);
    host::HostTraces back = host::HostTraces::Read(out);
    ::unlink(out.c_str());
    FUZZ_CHECK(back.ChCount() == traces.ChCount() && back.DotCount() == traces.DotCount(),
               "written geometry");
    FUZZ_CHECK(back.TextHeader() == traces.TextHeader(), "written textual header");
    std::array<uint8_t, 400> binary = traces.BinaryHeader();
    binary[24] = 0;
    binary[25] = 5;
    FUZZ_CHECK(back.BinaryHeader() == binary, "written binary header");
    const size_t samples = static_cast<size_t>(traces.DotCount()) * sizeof(float);
    for (int32_t t = 0; t < traces.ChCount(); ++t) {
        FUZZ_CHECK(std::memcmp(back.TraceHeader(t), traces.TraceHeader(t), 240) == 0,
                   "written trace header");
        FUZZ_CHECK(std::memcmp(back.Trace(t), traces.Trace(t), samples) == 0, "written samples");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = ::memfd_create("host-traces-fuzz", MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0, "memfd");
    FUZZ_CHECK(::write(fd, data, size) == static_cast<ssize_t>(size), "memfd write");
    try {
        host::HostTraces traces = host::HostTraces::Read("/proc/self/fd/" + std::to_string(fd));
        CheckMatchesFile(traces, data, size);
        CheckWrittenReadsBack(traces);
    } catch (const host::HostFileError& e) {
        FUZZ_CHECK(std::strlen(e.what()) > 0, "a refusal says why");
    }
    ::close(fd);
    return 0;
}
