// The host's writing of traces: IEEE floats with the source's headers kept byte for byte but the
// format code, put in place only when complete, and never over the source.

#include "host/HostTraceWriter.h"
#include "HostSegyFiles.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "host/HostFileError.h"
#include "host/HostTraces.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;
using namespace hosttest;
using host::HostFileError;
using host::HostTraces;
using host::WriteHostTraces;
namespace fs = std::filesystem;

namespace {

using Kind = HostFileError::Kind;

// Runs a write that must fail and returns its error, so the caller can check kind and message. If
// nothing is thrown, the failure is recorded and a placeholder error is returned only because the
// function needs a value; the test then carries on. An exception of another type escapes to the
// test framework.
HostFileError WriteError(const HostTraces& traces, const std::string& out) {
    try {
        WriteHostTraces(traces, out);
    } catch (const HostFileError& e) {
        return e;
    }
    ADD_FAILURE() << out << " was written";
    return HostFileError(Kind::WriteFailed, out, "written");
}

// Every byte of `out` as writing `traces` (read from `source`) must give it.
void ExpectWritten(const std::vector<uint8_t>& source, const HostTraces& traces,
                   const std::vector<uint8_t>& out, int32_t sourceBytesPerSample) {
    const int32_t ns = traces.DotCount();
    // For 2 traces of 3 samples the output is 3600 + 2 * (240 + 12) = 4104 bytes. This is an
    // ASSERT because the loops below index by these offsets. It leaves only this helper, not the
    // calling test.
    ASSERT_EQ(out.size(), 3600u + static_cast<size_t>(traces.ChCount()) * (240 + ns * 4));
    for (int i = 0; i < 3600; ++i) {
        // Bytes 3224 and 3225 hold the format code, the one header field allowed to differ; it is
        // checked below as 5, IEEE float.
        if (i != 3224 && i != 3225) {
            ASSERT_EQ(out[i], source[i]) << "header byte " << i;
        }
    }
    EXPECT_EQ(Be16(out, 3224), 5);
    for (int32_t t = 0; t < traces.ChCount(); ++t) {
        // The two offsets drift apart when sample widths differ. With 3 samples of 2 bytes, trace
        // 1 starts at 3600 + 246 = 3846 in the source but at 3600 + 252 = 3852 in the output.
        const int64_t from = 3600 + int64_t{t} * (240 + ns * sourceBytesPerSample);
        const int64_t to = 3600 + int64_t{t} * (240 + ns * 4);
        ASSERT_TRUE(std::equal(out.begin() + to, out.begin() + to + 240, source.begin() + from))
            << "trace header " << t;
        // Samples are compared as bit patterns, since a NaN never equals itself as a float and
        // 0.0f equals -0.0f.
        for (int32_t i = 0; i < ns; ++i)
            ASSERT_EQ(static_cast<uint32_t>(Be32(out, to + 240 + 4 * i)),
                      std::bit_cast<uint32_t>(traces.Trace(t)[i]))
                << "trace " << t << " sample " << i;
    }
}

} // namespace

TEST(HostTraceWriter, WritesIeeeFloatsWithEveryHeaderByteKeptButTheFormatCode) {
    TempDir dir;
    // The sources have samples of 4, 2 and 1 bytes, so the output is as long as the source in the
    // first case and longer in the other two.
    const struct {
        int16_t formatCode;
        int32_t bytesPerSample;
        std::vector<uint8_t> samples;
    } sources[] = {
        {1, 4, Words32({0x41100000, 0xC276A000, 0x00000000})},
        {3, 2, Words16({0x7FFF, 0x8000, 0xFFFF})},
        {8, 1, {0x7F, 0x80, 0x05}},
    };
    for (const auto& s : sources) {
        // Both traces start with the same samples; the two edits below make them differ, so
        // swapped traces would be noticed.
        std::vector<uint8_t> source =
            SegyWithSamples(s.formatCode, s.bytesPerSample, 1000, {s.samples, s.samples});
        for (int i = 0; i < 3200; ++i)
            source[i] = static_cast<uint8_t>(i * 7); // NULs and every byte value in the text
        WriteBytes(dir.File("in.sgy"), source);
        HostTraces traces = HostTraces::Read(dir.File("in.sgy"));
        traces.Traces()[1][2] = -0.1f; // what the host writes is the arrays as they are now
        traces.Traces()[0][0] = std::bit_cast<float>(0x7FC00123u); // a NaN keeps its bits

        WriteHostTraces(traces, dir.File("out.sgy"));
        ExpectWritten(source, traces, ReadBytes(dir.File("out.sgy")), s.bytesPerSample);
        EXPECT_EQ(ReadBytes(dir.File("in.sgy")), source);
        // Exactly two names may remain, so a temporary file left behind fails the test. From the
        // second pass on, out.sgy already exists and is replaced.
        EXPECT_EQ(Names(dir.Path().string()), (std::set<std::string>{"in.sgy", "out.sgy"}));
    }
}

TEST(HostTraceWriter, ReplacesAnExistingOutputAsANewFileWouldBe) {
    TempDir dir;
    WriteBytes(dir.File("in.sgy"), MakeSegy({.formatCode = 5, .ns = 3, .traces = 2}));
    // The old output is far longer than the new one (4104 bytes), so writing over it without
    // cutting it would leave a tail. The input is already in format 5, which is why the result
    // must equal it byte for byte.
    WriteBytes(dir.File("out.sgy"), std::vector<uint8_t>(100000, 1));
    HostTraces traces = HostTraces::Read(dir.File("in.sgy"));
    WriteHostTraces(traces, dir.File("out.sgy"));
    EXPECT_EQ(ReadBytes(dir.File("out.sgy")), ReadBytes(dir.File("in.sgy")));

    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
    // expected mode is 0644; a private temporary file of mode 0600 renamed into place unchanged
    // would fail.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("out.sgy").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

TEST(HostTraceWriter, ThroughASymbolicLinkReplacesTheFileItLeadsTo) {
    TempDir dir;
    WriteBytes(dir.File("in.sgy"), MakeSegy({.formatCode = 5, .ns = 3, .traces = 2}));
    WriteBytes(dir.File("target.sgy"), {1, 2, 3});
    fs::create_symlink(dir.File("target.sgy"), dir.File("link.sgy"));
    WriteHostTraces(HostTraces::Read(dir.File("in.sgy")), dir.File("link.sgy"));
    // Renaming a new file onto the link's own path would turn the link into a regular file and
    // leave the target with its old bytes.
    EXPECT_TRUE(fs::is_symlink(dir.File("link.sgy")));
    EXPECT_EQ(ReadBytes(dir.File("target.sgy")), ReadBytes(dir.File("in.sgy")));
}

TEST(HostTraceWriter, RefusesTheSourceItselfUnderAnyNameBeforeWritingAnything) {
    TempDir dir;
    const std::vector<uint8_t> source = MakeSegy({.ns = 3, .traces = 2});
    WriteBytes(dir.File("in.sgy"), source);
    // A hard link has a path of its own and nothing to resolve, so comparing resolved paths would
    // not reveal that it is the source.
    fs::create_hard_link(dir.File("in.sgy"), dir.File("hard.sgy"));
    fs::create_symlink(dir.File("in.sgy"), dir.File("soft.sgy"));
    // The relative target is resolved against the link's directory, not the working directory, and
    // makes a chain of two links.
    fs::create_symlink("soft.sgy", dir.File("soft2.sgy"));
    const std::set<std::string> before = Names(dir.Path().string());
    HostTraces traces = HostTraces::Read(dir.File("in.sgy"));
    for (const char* name : {"in.sgy", "hard.sgy", "soft.sgy", "soft2.sgy"}) {
        HostFileError e = WriteError(traces, dir.File(name));
        EXPECT_EQ(e.kind(), Kind::SameFile) << name;
        EXPECT_EQ(std::string(e.what()), dir.File(name) + ": the output is the source file itself; "
                                                          "choose another output file");
        EXPECT_EQ(ReadBytes(dir.File("in.sgy")), source) << name;
        EXPECT_EQ(Names(dir.Path().string()), before) << name;
    }
}

TEST(HostTraceWriter, AFailedWriteLeavesNoFileAndAnExistingOutputAsItWas) {
    TempDir dir;
    // The output will take 3600 + 4 * 4240 = 20560 bytes, well past the 8000-byte limit set below.
    WriteBytes(dir.File("in.sgy"), MakeSegy({.formatCode = 5, .ns = 1000, .traces = 4}));
    WriteBytes(dir.File("plain"), {9, 9});
    WriteBytes(dir.File("old.sgy"), {7, 7, 7});
    fs::create_directory(dir.File("folder.sgy"));
    fs::create_symlink(dir.File("nowhere.sgy"), dir.File("dangling.sgy"));
    ::mkfifo(dir.File("fifo.sgy").c_str(), 0600);
    const std::set<std::string> before = Names(dir.Path().string());
    HostTraces traces = HostTraces::Read(dir.File("in.sgy"));

    const struct {
        std::string out;
        const char* says;
    } cases[] = {
        {dir.File("missing/out.sgy"), ": cannot create a file in "},
        {dir.File("plain/out.sgy"), ": cannot write: Not a directory"},
        {dir.File("folder.sgy"), ": not a regular file"},
        {dir.File("fifo.sgy"), ": not a regular file"},
        {dir.File("dangling.sgy"), ": a symbolic link that leads to no file"},
        {"", "\"\": an empty name names no output file"},
    };
    // In each case the directory must list the same names afterwards. The pipe has no reader, so a
    // plain blocking open for writing would hang the test here.
    for (const auto& c : cases) {
        HostFileError e = WriteError(traces, c.out);
        EXPECT_EQ(e.kind(), Kind::WriteFailed) << c.out;
        EXPECT_NE(std::string(e.what()).find(c.out + c.says), std::string::npos) << e.what();
        EXPECT_EQ(Names(dir.Path().string()), before) << c.out;
    }

    // A file size limit stops the write part way: the limit's error, and no partial file.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, so the process can raise it again without privileges. The
    // first trace ends at byte 7840, so 8000 falls inside the second trace's header.
    small.rlim_cur = 8000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The expected text is that of EFBIG. A write can return it only while SIGXFSZ is ignored,
    // blocked or handled, because that signal's default action ends the process.
    HostFileError e = WriteError(traces, dir.File("old.sgy"));
    // The limit holds for the whole process, so it is restored before the checks.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
    EXPECT_EQ(e.kind(), Kind::WriteFailed);
    EXPECT_EQ(std::string(e.what()), dir.File("old.sgy") + ": cannot write: File too large");
    EXPECT_EQ(ReadBytes(dir.File("old.sgy")), (std::vector<uint8_t>{7, 7, 7}));
    EXPECT_EQ(Names(dir.Path().string()), before);
}
