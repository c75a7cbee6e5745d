/*
 * Loads a whole SEG-Y file into memory as floats, with its headers kept in file byte order.
 * HostTraces::Read opens the file, has CheckSegyLayout judge its headers and size, and allocates
 * from the resulting counts. It then reads batches of traces through ReadAt, converts the samples
 * inside the batch buffer and lets DecodedToFloat place them in the float array. One descriptor
 * serves all the reads, so the file's identity, size and contents come from the same open file.
 */
#include "host/HostTraces.h"

#include "host/HostFileError.h"
#include "host/HostSegyLayout.h"
#include "host/UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <segyio/segy.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

using Kind = HostFileError::Kind;

constexpr size_t ReadBytes = 1 << 20;

HostFileError ReadFailed(const std::string& path, const std::string& what, int error) {
    return HostFileError(Kind::ReadFailed, path,
                         what + (error ? std::string(": ") + std::strerror(error) : ""));
}

// Reads up to count bytes at offset; how many there were.
int64_t ReadAt(int fd, uint8_t* data, int64_t count, int64_t offset, const std::string& path) {
    int64_t done = 0;
    while (done < count) {
        // pread may return less than asked, so the loop goes on from where it stopped. A 100-byte
        // file asked for 3600 bytes gives 100, then 0, and the caller gets 100 to judge.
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

uint64_t PhysicalMemory() {
    // Widened before multiplying: 4194304 pages of 4096 bytes are 16 GiB, beyond 32 bits.
    return static_cast<uint64_t>(::sysconf(_SC_PHYS_PAGES)) *
           static_cast<uint64_t>(::sysconf(_SC_PAGE_SIZE));
}

uint16_t Be16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

// Integer samples that the library has put in machine byte order, as floats.
template <typename Sample> void WidenToFloat(const uint8_t* raw, int32_t count, float* out) {
    for (int32_t i = 0; i < count; ++i) {
        Sample sample;
        // Copied through memcpy because the buffer is plain bytes with no promise of alignment for
        // Sample.
        std::memcpy(&sample, raw + static_cast<size_t>(i) * sizeof sample, sizeof sample);
        // A float holds 24 significant bits, so larger 32-bit integers are rounded: 16777217
        // becomes 16777216.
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
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang here before the
    // regular-file check could refuse it; O_NOCTTY keeps a terminal from becoming the controlling
    // one.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd)
        throw ReadFailed(path, "cannot open", errno);
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        throw ReadFailed(path, "cannot read", errno);
    if (!S_ISREG(st.st_mode))
        throw ReadFailed(path, "not a regular file", 0);

    HostTraces traces;
    // Taken from the open descriptor, not the path, so it names the file actually read; the writer
    // compares its target with it.
    traces.source_ = {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
    std::array<uint8_t, segy::FirstTraceOffset> headers{};
    const int64_t got = ReadAt(fd.Get(), headers.data(), headers.size(), 0, path);
    // If the headers came up short, the count really read stands in for the size, so
    // CheckSegyLayout refuses the file before it uses the missing bytes.
    const int64_t size = got < segy::FirstTraceOffset ? got : static_cast<int64_t>(st.st_size);
    const HostSegyLayout layout = CheckSegyLayout(headers.data() + segy::BinHeadOffset, size, path);
    std::memcpy(traces.textHeader_.data(), headers.data(), segy::TextHeaderSize);
    std::memcpy(traces.binaryHeader_.data(), headers.data() + segy::BinHeadOffset,
                segy::BinHeadSize);

    // Widened so that the products below do not overflow an int: 100000 traces of 50000 samples
    // are 5 billion floats.
    const size_t chCount = static_cast<size_t>(layout.chCount);
    const size_t dotCount = static_cast<size_t>(layout.dotCount);
    // A size beyond the machine's memory fails at once, rather than after swapping for hours.
    const uint64_t needed =
        chCount * (dotCount * sizeof(float) + segy::TraceHeadSize + sizeof(float*));
    // With 8-byte pointers, 1000 traces of 1000 samples need 1000 x (4000 + 240 + 8) = 4248000
    // bytes. The largest layout comes to about 5.6 x 10^14, well within 64 bits.
    if (needed > PhysicalMemory())
        throw HostFileError(Kind::TooLarge, path,
                            "its " + std::to_string(chCount) + " traces of " +
                                std::to_string(dotCount) + " samples need " +
                                std::to_string(needed >> 20) + " MiB, more than the " +
                                std::to_string(PhysicalMemory() >> 20) + " MiB this machine has");
    // Passing the test above does not ensure success, as it compares with all the memory
    // installed, not with what is free.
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

    // Whole traces at a time, about a mebibyte per read, each decoded by the library where it
    // landed and then copied (or widened) into its float array.
    const size_t traceLength =
        static_cast<size_t>(segy::TraceLength(layout.dotCount, layout.bytesPerSample));
    // Traces of 4240 bytes go 247 to a read (1048576 / 4240, rounded down). At least one is taken,
    // and no more than the file has, so a small file gets a small buffer.
    const size_t perRead = std::min(std::max<size_t>(1, ReadBytes / traceLength), chCount);
    std::vector<uint8_t> chunk(perRead * traceLength);
    for (size_t first = 0; first < chCount; first += perRead) {
        // The last batch may be smaller: 1000 traces are read as four batches of 247 and one of
        // 12.
        const size_t count = std::min(perRead, chCount - first);
        const int64_t offset = segy::FirstTraceOffset + static_cast<int64_t>(first * traceLength);
        // The size was found to be a whole number of traces, so a short read means that the file
        // shrank in the meantime.
        if (ReadAt(fd.Get(), chunk.data(), count * traceLength, offset, path) !=
            static_cast<int64_t>(count * traceLength))
            throw ReadFailed(path, "the file ended while its traces were read", 0);
        for (size_t k = 0; k < count; ++k) {
            const size_t t = first + k;
            uint8_t* trace = chunk.data() + k * traceLength;
            std::memcpy(traces.traceHeaders_.get() + t * segy::TraceHeadSize, trace,
                        segy::TraceHeadSize);
            uint8_t* raw = trace + segy::TraceHeadSize;
            // Converts in place and touches the samples alone, so the trace header copied above
            // stays in file byte order.
            segy_to_native(layout.formatCode, layout.dotCount, raw);
            // Points into the heap block that samples_ owns; moving the HostTraces hands that
            // block over without relocating it, so the pointers stay valid.
            traces.pointers_[t] = traces.samples_.get() + t * dotCount;
            DecodedToFloat(layout.formatCode, raw, layout.dotCount, traces.pointers_[t]);
        }
    }

    uint16_t dt = layout.dt;
    // Trace 0 exists, since a file without traces was refused earlier. The library numbers this
    // field from 1 too, hence the - 1. When both headers give 0, the interval stays 0.
    if (dt == 0)
        dt = Be16(traces.TraceHeader(0) + SEGY_TR_SAMPLE_INTER - 1);
    traces.sampleDt_ = SecondsFromMicroseconds(dt);
    return traces;
}

} // namespace host
