// The host's reading of SEG-Y files: every sample format decoded to the floats it stands for,
// the interval in seconds, the headers kept, and every file it cannot read safely refused with a
// clear message instead of reaching the SEG-Y library, which would end the process.

#include "HostSegyFiles.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "host/HostFileError.h"
#include "host/HostSegyLayout.h"
#include "host/HostTraces.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <segyio/segy.h>
#include <unistd.h>

using namespace testsupport;
using namespace hosttest;
using host::HostFileError;
using host::HostTraces;

namespace {

using Kind = HostFileError::Kind;

// One sample format with two traces of four samples each. The traces hold different values, so
// mixing them up or misplacing the second one shows.
struct FormatCase {
    const char* name;
    int16_t formatCode;
    int32_t bytesPerSample;
    std::vector<uint8_t> first, second; // the two traces' sample bytes
    std::vector<float> expectFirst, expectSecond;
};

std::vector<FormatCase> FormatCases() {
    const float pi = std::bit_cast<float>(0x40490FDBu);
    // The smallest positive denormal float; it would become zero if decoding flushed denormals.
    const float smallest = std::bit_cast<float>(0x00000001u);
    // IBM floats are a sign, a base-16 exponent offset by 64 and a 24-bit fraction: 0xC276A000 is
    // -(16^2 * 0x76A000 / 2^24) = -118.625. The int32 0x7FFFFFFF needs 31 bits but a float keeps
    // 24, so it rounds to 2147483648. The int16 0x0100 must give 256; with its bytes swapped it
    // would give 1.
    return {
        {"ibm float",
         1,
         4,
         Words32({0x41100000, 0xC276A000, 0x00000000, 0x42640000}),
         Words32({0xC1180000, 0x3F100000, 0x41100000, 0x80000000}),
         {1.0f, -118.625f, 0.0f, 100.0f},
         {-1.5f, 0.00390625f, 1.0f, 0.0f}},
        {"int32",
         2,
         4,
         Words32({0x7FFFFFFF, 0x80000000, 0x00000010, 0xFFFFFFFE}),
         Words32({0, 1, 2, 3}),
         {2147483648.0f, -2147483648.0f, 16.0f, -2.0f},
         {0.0f, 1.0f, 2.0f, 3.0f}},
        {"int16",
         3,
         2,
         Words16({0x7FFF, 0x8000, 0xFFFF, 0x0001}),
         Words16({0x0100, 0x0002, 0xFF00, 0x0000}),
         {32767.0f, -32768.0f, -1.0f, 1.0f},
         {256.0f, 2.0f, -256.0f, 0.0f}},
        {"ieee float",
         5,
         4,
         Words32({0x3FC00000, 0xC0490FDB, 0x7F800000, 0x00000001}),
         Words32({0x40490FDB, 0xBF800000, 0x00000000, 0x80000001}),
         {1.5f, -pi, INFINITY, smallest},
         {pi, -1.0f, 0.0f, -smallest}},
        {"int8",
         8,
         1,
         {0x7F, 0x80, 0xFF, 0x00},
         {0x01, 0x02, 0xFE, 0x40},
         {127.0f, -128.0f, -1.0f, 0.0f},
         {1.0f, 2.0f, -2.0f, 64.0f}},
    };
}

// Compares bits, so a zero of the wrong sign fails too, such as IBM 0x80000000, which must decode
// to +0. The loop trusts the length of the expected values, so the caller must first check that
// the trace has that many samples.
void ExpectSamples(const float* got, const std::vector<float>& expect, const char* name) {
    for (size_t i = 0; i < expect.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(got[i]), std::bit_cast<uint32_t>(expect[i]))
            << name << " sample " << i << ": " << got[i] << " for " << expect[i];
}

// Runs a read that must fail and returns its error for checking. If the file is read after all,
// the failure is recorded and a placeholder is returned so that the test can go on.
HostFileError ReadError(const std::string& path) {
    try {
        HostTraces::Read(path);
    } catch (const HostFileError& e) {
        return e;
    }
    ADD_FAILURE() << path << " was read";
    return HostFileError(Kind::ReadFailed, path, "read");
}

// Builds headers whose bytes are all 0xFF apart from the format code, so the sample count and the
// interval both read 65535 when taken as unsigned. Each trace adds 240 + 65535 * 4 = 262380 bytes
// of 0x41. With no traces it gives bare headers, which a caller can extend with truncate.
std::vector<uint8_t> MaximalBinaryHeader(int16_t formatCode, int32_t traces) {
    std::vector<uint8_t> bytes(3600, 0xFF);
    PutBe16(bytes, 3224, static_cast<uint16_t>(formatCode));
    bytes.resize(3600 + static_cast<size_t>(traces) * (240 + 65535 * 4), 0x41);
    return bytes;
}

} // namespace

TEST(HostTracesRead, DecodesEverySampleFormatToTheFloatsItStandsFor) {
    TempDir dir;
    for (const FormatCase& c : FormatCases()) {
        WriteBytes(dir.File("in.sgy"),
                   SegyWithSamples(c.formatCode, c.bytesPerSample, 1000, {c.first, c.second}));
        HostTraces traces = HostTraces::Read(dir.File("in.sgy"));
        ASSERT_EQ(traces.ChCount(), 2) << c.name;
        // Must stop the test on failure, because ExpectSamples reads four samples through a bare
        // pointer.
        ASSERT_EQ(traces.DotCount(), 4) << c.name;
        // Both ways of reaching a trace must give the same address, not just equal samples.
        EXPECT_EQ(traces.Traces()[1], traces.Trace(1)) << c.name;
        ExpectSamples(traces.Traces()[0], c.expectFirst, c.name);
        ExpectSamples(traces.Traces()[1], c.expectSecond, c.name);
    }
}

TEST(HostTracesRead, KeepsEveryHeaderAsTheFileHoldsIt) {
    TempDir dir;
    const SegyLayout layout{.formatCode = 5, .ns = 7, .traces = 3};
    std::vector<uint8_t> bytes = MakeSegy(layout);
    for (int i = 0; i < 3200; ++i)
        bytes[i] = static_cast<uint8_t>(i); // NULs and every other byte value in the text
    WriteBytes(dir.File("in.sgy"), bytes);
    HostTraces traces = HostTraces::Read(dir.File("in.sgy"));
    EXPECT_TRUE(std::equal(traces.TextHeader().begin(), traces.TextHeader().end(), bytes.begin()));
    EXPECT_TRUE(std::equal(traces.BinaryHeader().begin(), traces.BinaryHeader().end(),
                           bytes.begin() + 3200));
    // TraceOffset finds each header in the original bytes, so all three are compared with the file
    // itself and not with one another.
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(std::memcmp(traces.TraceHeader(t), bytes.data() + TraceOffset(layout, t), 240), 0)
            << "trace " << t;
}

TEST(HostTracesRead, GivesTheIntervalInSecondsFromTheBinaryHeaderElseTheFirstTrace) {
    TempDir dir;
    const SegyLayout layout{.ns = 4, .dt = 2000, .traces = 2};
    std::vector<uint8_t> bytes = MakeSegy(layout);
    WriteBytes(dir.File("in.sgy"), bytes);
    EXPECT_EQ(HostTraces::Read(dir.File("in.sgy")).SampleDt(), 0.002f);

    // A zero interval in the binary header makes the reader fall back to byte 116 of the first
    // trace header. Taken as signed, 40000 would be -25536. The second trace says 1, so using the
    // wrong trace would give 0.000001 s.
    PutBe16(bytes, 3216, 0);
    PutBe16(bytes, TraceOffset(layout, 0) + 116, 40000); // read unsigned: 0.04 s, not negative
    PutBe16(bytes, TraceOffset(layout, 1) + 116, 1);
    WriteBytes(dir.File("in.sgy"), bytes);
    EXPECT_EQ(HostTraces::Read(dir.File("in.sgy")).SampleDt(), 0.04f);
}

TEST(HostTracesRead, TheIntervalIsTheNearestFloatForEveryMicrosecondCount) {
    // The field has 16 bits, so the loop covers each value it can hold, zero included.
    for (uint32_t us = 0; us <= 0xFFFF; ++us) {
        const float seconds = host::SecondsFromMicroseconds(static_cast<uint16_t>(us));
        const long double exact = us / 1e6L;
        // The result is the nearest float if neither neighbour, one step up or one step down, lies
        // closer to the exact quotient. Multiplying by a rounded 1e-6f rounds twice and can miss
        // by a step.
        const long double error = std::fabs(seconds - exact);
        ASSERT_LE(error, std::fabs(std::nextafter(seconds, INFINITY) - exact)) << us;
        ASSERT_LE(error, std::fabs(std::nextafter(seconds, -INFINITY) - exact)) << us;
    }
}

// The library's own reading of these headers ends the process: the samples field taken as a
// signed 16-bit value gives a negative trace size, and a trace count past 32 bits fails an
// assertion. These are the inputs the host's own checks keep from it.
TEST(HostTracesReadDeathTest, TheLibraryAbortsOnSampleCountsFrom32768) {
    for (uint16_t ns : {32768, 60000, 65535}) {
        std::vector<uint8_t> header(400, 0);
        // The buffer is the 400-byte binary header alone, so the samples field at file byte 3220
        // sits at offset 20.
        PutBe16(header, 20, ns);
        const char* bytes = reinterpret_cast<const char*>(header.data());
        // As a signed 16-bit value 32768 becomes -32768, 60000 becomes -5536 and 65535 becomes -1.
        EXPECT_LT(segy_samples(bytes), 0) << ns;
        // The statement runs in a child process, and the text is matched against what the child
        // writes to stderr before it dies.
        EXPECT_DEATH(segy_trace_bsize(segy_samples(bytes)), "samples >= 0") << ns;
    }
}

TEST(HostTracesReadDeathTest, TheLibraryAbortsOnMoreTracesThan32BitsCount) {
    TempDir dir;
    // A trace of one 4-byte sample takes 244 bytes, and INT_MAX + 1 = 2147483648 traces is one
    // more than an int can count.
    const int64_t size = 3600 + (int64_t{INT_MAX} + 1) * 244; // sparse: no data blocks
    {
        std::vector<uint8_t> bytes = MakeSegy({.formatCode = 5, .ns = 1, .traces = 1});
        WriteBytes(dir.File("huge.sgy"), bytes);
        // Growing the file with truncate leaves a hole, so about 524 GB of length costs almost no
        // disk space.
        ASSERT_EQ(::truncate(dir.File("huge.sgy").c_str(), size), 0);
    }
    segy_file* file = segy_open(dir.File("huge.sgy").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    int traces = 0;
    EXPECT_DEATH(segy_traces(file, &traces, 3600, 4), "INT_MAX");
    // Only the child died in the death test; the handle is still open in this process.
    segy_close(file);

    // The host's reader gets the same file and must return an error naming the full count, which
    // takes a type wider than int.
    HostFileError e = ReadError(dir.File("huge.sgy"));
    EXPECT_EQ(e.kind(), Kind::TooLarge);
    EXPECT_NE(std::string(e.what()).find("2147483648 traces"), std::string::npos) << e.what();
}

TEST(HostTracesRead, RefusesTracesThatCannotFitInMemoryBeforeTakingAny) {
    TempDir dir;
    const int64_t memory = ::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGE_SIZE);
    // One trace more than physical memory can hold as samples alone. With 16 GiB this is
    // 17179869184 / 262140 + 1 = 65538 traces.
    const int64_t traces = memory / (65535 * 4) + 1;
    WriteBytes(dir.File("huge.sgy"), MaximalBinaryHeader(5, 0));
    // The length is an exact number of whole traces; otherwise the file could be refused for its
    // size instead of for the memory it needs.
    ASSERT_EQ(::truncate(dir.File("huge.sgy").c_str(), 3600 + traces * (240 + 65535 * 4)), 0);
    HostFileError e = ReadError(dir.File("huge.sgy"));
    EXPECT_EQ(e.kind(), Kind::TooLarge);
    EXPECT_NE(std::string(e.what()).find(std::to_string(traces) + " traces of 65535 samples need"),
              std::string::npos)
        << e.what();
}

TEST(HostTracesRead, ReadsSampleCountsFrom32768AsTheUnsignedFieldTheyAre) {
    TempDir dir;
    for (uint16_t ns : {32768, 60000}) {
        std::vector<uint8_t> samples = Words32(std::vector<uint32_t>(ns, 0x3F800000));
        // Samples are big-endian, so the last byte is the lowest of the last word: 0x3F800000
        // becomes 0x3F800001, the next float above 1. Checking this sample shows that the whole
        // long trace was decoded.
        samples.back() = 0x01; // last sample 1.0000001f
        WriteBytes(dir.File("long.sgy"), SegyWithSamples(5, 4, 250, {samples}));
        HostTraces traces = HostTraces::Read(dir.File("long.sgy"));
        EXPECT_EQ(traces.DotCount(), ns);
        EXPECT_EQ(traces.Trace(0)[ns - 1], std::nextafter(1.0f, 2.0f)) << ns;
    }
    // A binary header of maximal fields (an extended-header count of -1 among them) with a
    // format it can decode: one trace of 65535 samples, read from byte 3600.
    WriteBytes(dir.File("maximal.sgy"), MaximalBinaryHeader(5, 1));
    HostTraces traces = HostTraces::Read(dir.File("maximal.sgy"));
    EXPECT_EQ(traces.DotCount(), 65535);
    // The interval field is 0xFFFF as well, giving 65535 microseconds.
    EXPECT_EQ(traces.SampleDt(), 0.065535f);
    EXPECT_EQ(traces.Trace(0)[65534], std::bit_cast<float>(0x41414141u));
}

TEST(HostTracesRead, RefusesWhatItCannotReadWithAClearMessage) {
    TempDir dir;
    const SegyLayout layout{.ns = 10, .traces = 2};
    // Gives a fresh, otherwise valid file with one 16-bit field replaced, so each refusal can be
    // traced to that field.
    auto withField = [&](int64_t offset, uint16_t value) {
        std::vector<uint8_t> bytes = MakeSegy(layout);
        PutBe16(bytes, offset, value);
        return bytes;
    };
    std::vector<uint8_t> headersOnly = MakeSegy(layout);
    headersOnly.resize(3600);
    // Two traces of 240 + 10 * 4 bytes make 560, and the extra byte gives the 561 named in the
    // expected message.
    std::vector<uint8_t> oneByteMore = MakeSegy(layout);
    oneByteMore.push_back(0);
    std::vector<uint8_t> ns32768 = withField(3220, 32768); // claims far longer traces
    std::vector<uint8_t> ns60000 = withField(3220, 60000);
    // At bytes 3224 and 3225 the repeated sentence has the letters NT, which read as format code
    // 20052. The length does not fit whole traces either, so the expected kind requires the format
    // to be judged before the size.
    std::vector<uint8_t> text(5000, ' ');
    const std::string words = "C 1 CLIENT: THIS IS A LETTER, NOT SEISMIC DATA. ";
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<uint8_t>(words[i % words.size()]);

    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        Kind kind;
        const char* says;
    } cases[] = {
        {"empty", {}, Kind::NotSegy, "not a SEG-Y file: the file is empty"},
        {"short", std::vector<uint8_t>(100, 0), Kind::NotSegy, "100 bytes, fewer than the 3600"},
        {"headers only", headersOnly, Kind::NotSegy, "holds no traces"},
        {"size not whole traces", oneByteMore, Kind::NotSegy,
         "the 561 bytes after the headers are not a whole number of traces of 240 + 10 x 4"},
        {"samples 32768, short", ns32768, Kind::NotSegy, "traces of 240 + 32768 x 4 bytes"},
        {"samples 60000, short", ns60000, Kind::NotSegy, "traces of 240 + 60000 x 4 bytes"},
        {"samples 0", withField(3220, 0), Kind::NotSegy, "gives 0 samples per trace"},
        {"maximal fields", MaximalBinaryHeader(-1, 1), Kind::UnsupportedFormat,
         "sample format code -1"},
        {"fixed point with gain", withField(3224, 4), Kind::UnsupportedFormat,
         "sample format code 4 (the host decodes codes 1, 2, 3, 5 and 8)"},
        {"format 0", withField(3224, 0), Kind::UnsupportedFormat, "sample format code 0"},
        {"a letter", text, Kind::UnsupportedFormat, "not a SEG-Y file the host can decode"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File("in.sgy");
        WriteBytes(path, c.bytes);
        HostFileError e = ReadError(path);
        EXPECT_EQ(e.kind(), c.kind) << c.name;
        // A search that may match only at position 0 checks that the message begins with the path.
        EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
            << c.name << ": " << e.what();
        // Refusing a file must leave its bytes unchanged.
        EXPECT_EQ(ReadBytes(path), c.bytes) << c.name;
    }
}

TEST(HostTracesRead, RefusesWhatIsNoFileToRead) {
    TempDir dir;
    ::mkfifo(dir.File("fifo").c_str(), 0600);
    // Opening a directory read-only succeeds on POSIX systems, and so does opening /dev/null, so a
    // successful open is not enough and the file's type has to be checked.
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {dir.File("missing.sgy"), "cannot open: No such file or directory"},
        {dir.Path().string(), "not a regular file"},
        {dir.File("fifo"), "not a regular file"}, // and no wait for a writer
        {"/dev/null", "not a regular file"},
    };
    for (const auto& c : cases) {
        HostFileError e = ReadError(c.path);
        EXPECT_EQ(e.kind(), Kind::ReadFailed) << c.path;
        EXPECT_EQ(std::string(e.what()), c.path + ": " + c.says);
    }
}
