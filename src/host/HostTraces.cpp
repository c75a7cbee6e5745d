#include "host/HostTraces.h"

#include "host/HostFileError.h"
#include "host/HostSegyLayout.h"
#include "host/SegyioFile.h"
#include "host/UniqueFd.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <segyio/segy.h>
#include <sys/stat.h>

namespace host {

namespace {

using Kind = HostFileError::Kind;

HostFileError ReadFailed(const std::string& path, const std::string& what, int error) {
    return HostFileError(Kind::ReadFailed, path,
                         what + (error ? std::string(": ") + std::strerror(error) : ""));
}

// Reads up to count bytes at offset; how many there were.
int64_t ReadAt(int fd, uint8_t* data, int64_t count, int64_t offset, const std::string& path) {
    int64_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(fd, data + done, count - done, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ReadFailed(path, "cannot read", errno);
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

uint16_t Be16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

// Integer samples that the library has put in machine byte order, as floats.
template <typename Sample> void WidenToFloat(const uint8_t* raw, int32_t count, float* out) {
    for (int32_t i = 0; i < count; ++i) {
        Sample sample;
        std::memcpy(&sample, raw + static_cast<size_t>(i) * sizeof sample, sizeof sample);
        out[i] = static_cast<float>(sample);
    }
}

void DecodedToFloat(int16_t formatCode, const uint8_t* raw, int32_t count, float* out) {
    switch (formatCode) {
    case SEGY_SIGNED_INTEGER_4_BYTE:
        return WidenToFloat<int32_t>(raw, count, out);
    case SEGY_SIGNED_SHORT_2_BYTE:
        return WidenToFloat<int16_t>(raw, count, out);
    case SEGY_SIGNED_CHAR_1_BYTE:
        return WidenToFloat<int8_t>(raw, count, out);
    default: // IBM and IEEE floats: the library decodes them into the floats themselves
        std::memcpy(out, raw, static_cast<size_t>(count) * sizeof(float));
    }
}

} // namespace

HostTraces HostTraces::Read(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd)
        throw ReadFailed(path, "cannot open", errno);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        throw ReadFailed(path, "cannot read", errno);
    if (!S_ISREG(st.st_mode))
        throw ReadFailed(path, "not a regular file", 0);

    HostTraces traces;
    traces.source_ = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
    std::array<uint8_t, segy::FirstTraceOffset> headers{};
    const int64_t got = ReadAt(fd.Get(), headers.data(), headers.size(), 0, path);
    const int64_t size = got < segy::FirstTraceOffset ? got : static_cast<int64_t>(st.st_size);
    const HostSegyLayout layout = CheckSegyLayout(headers.data() + segy::BinHeadOffset, size, path);
    std::memcpy(traces.textHeader_.data(), headers.data(), segy::TextHeaderSize);
    std::memcpy(traces.binaryHeader_.data(), headers.data() + segy::BinHeadOffset,
                segy::BinHeadSize);

    const size_t chCount = static_cast<size_t>(layout.chCount);
    const size_t dotCount = static_cast<size_t>(layout.dotCount);
    try {
        traces.samples_ = std::make_unique_for_overwrite<float[]>(chCount * dotCount);
        traces.traceHeaders_ =
            std::make_unique_for_overwrite<uint8_t[]>(chCount * segy::TraceHeadSize);
        traces.pointers_.resize(chCount);
    } catch (const std::bad_alloc&) {
        throw HostFileError(Kind::TooLarge, path,
                            "not enough memory for its " + std::to_string(chCount) + " traces of " +
                                std::to_string(dotCount) + " samples");
    }
    traces.dotCount_ = layout.dotCount;

    // The library opens the file this descriptor holds, not whatever the name leads to by now.
    SegyioFile file(segy_open(fd.ProcPath().c_str(), "rb"));
    if (!file)
        throw ReadFailed(path, "cannot open", errno);
    if (segy_set_format(file.get(), layout.formatCode) != SEGY_OK)
        throw ReadFailed(path, "cannot decode sample format " + std::to_string(layout.formatCode),
                         0);
    const int traceBytes = layout.dotCount * layout.bytesPerSample;
    const bool floats =
        layout.bytesPerSample == sizeof(float) && layout.formatCode != SEGY_SIGNED_INTEGER_4_BYTE;
    std::vector<uint8_t> raw(floats ? 0 : static_cast<size_t>(traceBytes));
    for (int32_t t = 0; t < layout.chCount; ++t) {
        float* samples = traces.samples_.get() + static_cast<size_t>(t) * dotCount;
        traces.pointers_[t] = samples;
        void* into = floats ? static_cast<void*>(samples) : raw.data();
        char* header = reinterpret_cast<char*>(traces.traceHeaders_.get()) +
                       static_cast<size_t>(t) * segy::TraceHeadSize;
        if (segy_traceheader(file.get(), t, header, segy::FirstTraceOffset, traceBytes) !=
                SEGY_OK ||
            segy_readtrace(file.get(), t, into, segy::FirstTraceOffset, traceBytes) != SEGY_OK)
            throw ReadFailed(path, "cannot read trace " + std::to_string(t + 1), errno);
        segy_to_native(layout.formatCode, layout.dotCount, into);
        if (!floats)
            DecodedToFloat(layout.formatCode, raw.data(), layout.dotCount, samples);
    }

    uint16_t dt = layout.dt;
    if (dt == 0)
        dt = Be16(traces.TraceHeader(0) + SEGY_TR_SAMPLE_INTER - 1);
    traces.sampleDt_ = SecondsFromMicroseconds(dt);
    return traces;
}

} // namespace host
