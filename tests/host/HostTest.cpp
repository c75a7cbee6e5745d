// seishost as a user runs it: a whole dialog from a script, and the refusals of bad arguments.

#include "HostSegyFiles.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "tools/bandpass/BandPassFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

using namespace testsupport;
using namespace hosttest;
namespace fs = std::filesystem;

namespace {

// The status is the host's exit code, or -1 if the command did not exit normally.
struct Result {
    int status;
    std::string output; // stdout and stderr together
};

// environment: further "NAME=VALUE" and "-u NAME" words for env. A host that waits for input
// that cannot come is ended after 30 seconds (status 124).
Result RunHost(const std::string& arguments, const std::string& environment = "") {
    // The two script variables are removed first, so that settings of the session running the
    // tests cannot reach the host; the caller's words follow and may set them again. The whole
    // line goes through a shell, which splits the arguments at blanks and needs special characters
    // escaped. Standard input is empty, so a read ends at once.
    std::string command = "env -u SEISTOOLS_UI_SCRIPT -u SEISTOOLS_UI_TRANSCRIPT " + environment +
                          " timeout 30 " + SEISHOST_PATH + " " + arguments + " 2>&1 </dev/null";
    Result result{-1, {}};
    std::FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    size_t n;
    // Reads to the end of the output before pclose waits for the command, since a command blocked
    // on a full pipe would never end.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The IBM hexadecimal float of a value that it holds exactly: a sign, a base-16 exponent biased
// by 64, and a 24-bit fraction below 1.
uint32_t ExactIbm(double value) {
    // Zero has no exponent to find: the second loop below would multiply it by 16 without end.
    if (value == 0)
        return 0;
    uint32_t sign = value < 0 ? 0x80000000u : 0;
    double fraction = std::fabs(value);
    int exponent = 64;
    // Brings the fraction into 1/16 up to 1, one hexadecimal digit a step. For 3.0 it becomes
    // 0.1875 with exponent 65, and 0.1875 * 2^24 is 0x300000, so the word is 0x41300000. A value
    // such as 0.375 needs neither loop and gives 0x40600000.
    for (; fraction >= 1; fraction /= 16)
        ++exponent;
    for (; fraction < 1.0 / 16; fraction *= 16)
        --exponent;
    return sign | uint32_t(exponent) << 24 | uint32_t(fraction * (1 << 24));
}

// The amplitudes of bins 0 .. bins - 1 of the samples zero-filled to nfft points: the
// transform's definition in long double, with its angle constant.
std::vector<double> DftAmplitudes(const std::vector<double>& samples, int nfft, int bins) {
    std::vector<double> amplitudes;
    for (int i = 0; i < bins; ++i) {
        long double re = 0, im = 0;
        // Stops at the last sample, because the zeros that fill up to nfft would add nothing to
        // either sum.
        for (int k = 0; k < int(samples.size()); ++k) {
            // The remainder keeps the angle within one turn, where cosine and sine repeat: at 128
            // points, i = 63 and k = 63 give 3969 % 128 = 1. The product stays an exact integer
            // until then.
            const long double angle = 6.283185306L * ((i * k) % nfft) / nfft;
            re += samples[k] * std::cos(angle);
            im -= samples[k] * std::sin(angle);
        }
        amplitudes.push_back(double(std::sqrt(re * re + im * im)));
    }
    return amplitudes;
}

// The y values of a series dump.
std::vector<double> DumpedValues(const std::string& output, size_t nth) {
    // Finds dump number nth, counted from 0. If there are fewer dumps the result is empty, which
    // the caller notices by the size.
    size_t at = 0;
    for (size_t i = 0; i <= nth; ++i) {
        at = output.find("dump Series1 ", at);
        if (at == std::string::npos)
            return {};
        // Steps over the 13 characters of "dump Series1 ", so that the next search finds a later
        // dump and the words below begin with the count.
        at += 13;
    }
    std::istringstream words(output.substr(at, output.find('\n', at) - at));
    size_t count = 0;
    words >> count;
    std::vector<double> values;
    // Each word is an x,y pair of which only the part after the comma is kept: "3,0.5" gives 0.5.
    // Reading stops at the announced count or at the end of the line, so a line cut short gives
    // fewer values.
    for (std::string pair; values.size() < count && words >> pair;)
        values.push_back(std::strtod(pair.substr(pair.find(',') + 1).c_str(), nullptr));
    return values;
}

// A source of 16-bit integer samples (format 3), so that the floats the host must decode are
// known exactly: a 30 Hz wave and an 80 Hz one outside the band the tests filter, in more traces
// than the run takes at once.
struct IntegerSource {
    static constexpr int32_t traces = 19, ns = 600;
    std::vector<uint8_t> bytes;
    std::vector<std::vector<float>> samples;

    IntegerSource() {
        std::vector<std::vector<uint8_t>> traceSamples;
        for (int32_t t = 0; t < traces; ++t) {
            std::vector<uint16_t> words;
            // The reference is used only within this round, because the next emplace_back may move
            // the vectors.
            std::vector<float>& trace = samples.emplace_back();
            for (int32_t i = 0; i < ns; ++i) {
                constexpr double pi = std::numbers::pi;
                // Seconds at 1 ms a sample, which must agree with the interval of 1000
                // microseconds written to the header below.
                const double s = i * 0.001;
                // The two waves reach at most 9000 + 7000 = 16000, well within 16 bits. The trace
                // number shifts the phase of the 30 Hz wave, so traces written in the wrong order
                // would be noticed.
                const auto v = static_cast<int16_t>(std::lround(
                    9000 * std::sin(2 * pi * 30 * s + t) + 7000 * std::sin(2 * pi * 80 * s)));
                words.push_back(static_cast<uint16_t>(v));
                // Keeps the rounded integer and not the sine itself, since the integer is what the
                // file holds. Every 16-bit integer is exact as a float.
                trace.push_back(v);
            }
            traceSamples.push_back(Words16(words));
        }
        bytes = SegyWithSamples(3, 2, 1000, traceSamples);
    }
};

// Stands in for a progress bar that nobody sees: it remembers the position, and its maximum stays
// 100 whatever is set.
class NoProgress : public tools::ProgressIndicator {
public:
    int32_t Position() const override { return position_; }
    void SetPosition(int32_t position) override { position_ = position; }
    int32_t Max() const override { return 100; }
    void SetMax(int32_t) override {}
    void SetVisible(bool) override {}

private:
    int32_t position_ = 0;
};

// Runs the filter directly to get the traces a host run is compared with. The samples come by
// value and are filtered in place through the pointers, so the caller's source stays as it was.
// The high cut comes before the low cut, here and in BandPassFilter.
std::vector<std::vector<float>> BandPassed(std::vector<std::vector<float>> samples, float highCut,
                                           float lowCut, float sampleDt) {
    std::vector<float*> pointers;
    for (std::vector<float>& trace : samples)
        pointers.push_back(trace.data());
    NoProgress progress;
    const tools::BandPassOutcome outcome =
        tools::BandPassFilter(pointers.data(), static_cast<int32_t>(pointers.size()),
                              static_cast<int32_t>(samples[0].size()), sampleDt, highCut, lowCut,
                              progress, [](const rtl::Exception& e) { ADD_FAILURE() << e.what(); });
    EXPECT_EQ(outcome.status, tools::BandPassOutcome::Status::Filtered) << outcome.message;
    return samples;
}

} // namespace

TEST(Host, RunsTheSampleCutFromAScript) {
    TempDir dir;
    WriteBytes(dir.File("in.sgy"), MakeSegy({.ns = 100, .traces = 3}));
    std::ofstream(dir.File("cut.script"))
        << "click Button1\nchoose \"" << dir.File("in.sgy") << "\"\nclick Button2\nchoose \""
        << dir.File("out.sgy") << "\"\ntype EdtNewNs \"10\"\nclick OK\n";
    Result result = RunHost("--script " + dir.File("cut.script") + " cut");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("message \"数据截取完毕!\""), std::string::npos) << result.output;
    // Each trace is cut from 100 samples to 10: a 240-byte header and 10 samples of 4 bytes make
    // 280 bytes, three times, behind 3600 bytes of file headers.
    EXPECT_EQ(ReadBytes(dir.File("out.sgy")).size(), 3600u + 3 * 280);
}

TEST(Host, RunsTheExtractionFromAScript) {
    TempDir dir;
    WriteBytes(dir.File("in.sgy"), MakeSegy({.ns = 10, .tracesPerRecord = 2, .traces = 4}));
    std::ofstream(dir.File("extract.script"))
        << "click Button1\nchoose \"" << dir.File("in.sgy") << "\"\nclick Button2\nchoose \""
        << dir.File("out.sgy") << "\"\ncell GridTrace 2 2 \"1\"\ncell GridTrace 3 2 \"2\"\n"
        << "click OK\n";
    Result result = RunHost("--script " + dir.File("extract.script") + " extract");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("message \"数据抽取完毕!\""), std::string::npos) << result.output;
    // Two of the four traces come out, each a 240-byte header with 10 samples of 4 bytes.
    EXPECT_EQ(ReadBytes(dir.File("out.sgy")).size(), 3600u + 2 * 280);
}

TEST(Host, EachToolWordOpensItsOwnDialog) {
    TempDir dir;
    std::ofstream(dir.File("close.script")) << "close\n";
    const std::pair<const char*, const char*> words[] = {
        {"extract", "数据抽取"}, {"resample", "数据重新采样"}, {"cut", "FrmDataCut"}};
    for (const auto& [word, caption] : words) {
        Result result = RunHost("--script " + dir.File("close.script") + " " + word);
        EXPECT_EQ(result.status, 0) << word << result.output;
        // The whole output is compared, so nothing else may be printed. Closing by the close box
        // gives the dialog result 2 while the host itself exits with 0.
        EXPECT_EQ(result.output, std::string("show \"") + caption + "\"\nclosed 2\n") << word;
    }
}

TEST(Host, AScriptThatDoesNotFitEndsWithAClearErrorAndExitCodeTwo) {
    TempDir dir;
    // Button1 opens the open-file dialog, which then has to be answered; the type line is meant
    // for the form behind it and does not fit.
    std::ofstream(dir.File("bad.script")) << "click Button1\ntype EdtNewNs \"5\"\n";
    Result result = RunHost("--script " + dir.File("bad.script") + " cut");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.output, "show \"FrmDataCut\"\nscript error: " + dir.File("bad.script") +
                                 ": line 2: the open-file dialog asks for choose or cancel, not "
                                 "type\n");
}

// The script must be a regular file of at most 1 MiB, read in full, and played in full: anything
// else is a script error with exit 2, and nothing is read without bound or blocks.
TEST(Host, ScriptsThatCannotBePlayedInFullAreScriptErrors) {
    TempDir dir;
    // Nothing ever writes to this pipe, so a host that simply opened it to read would hang and
    // come back with status 124.
    ASSERT_EQ(::mkfifo(dir.File("fifo.script").c_str(), 0600), 0);
    // One byte over the limit; exact.script below is right on it, with 2^20 - 6 characters and the
    // 6 of "\nclose".
    std::ofstream(dir.File("big.script")) << std::string((1 << 20) + 1, '#');
    std::ofstream(dir.File("left.script")) << "click Cancel\ndump EdtNewNs\n";
    std::ofstream(dir.File("exact.script")) << std::string((1 << 20) - 6, '#') << "\nclose";
    const struct {
        std::string script;
        const char* says;
    } cases[] = {
        {dir.File("missing.script"), "cannot read the script: No such file or directory"},
        {dir.Path().string(), "the script is not a regular file"},
        {"/dev/zero", "the script is not a regular file"},
        {dir.File("fifo.script"), "the script is not a regular file"},
        {dir.File("big.script"), "the script is larger than 1 MiB"},
        {dir.File("left.script"), "left.script: line 2: FrmDataCut closed before this action"},
    };
    for (const auto& c : cases) {
        Result result = RunHost("--script " + c.script + " cut");
        EXPECT_EQ(result.status, 2) << c.script << result.output;
        EXPECT_NE(result.output.find(std::string("script error: ")), std::string::npos)
            << result.output;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
    }
    // The script of just 1 MiB is accepted, and its last line counts although no newline ends it.
    Result result = RunHost("--script " + dir.File("exact.script") + " cut");
    EXPECT_EQ(result.status, 0) << result.output;
}

TEST(Host, BadArgumentsAreRefused) {
    // The cases differ in kind: no tool, an unknown tool, too few or too many files, an option
    // without its value, an unknown option and a module that does not exist. So only a nonzero
    // status and the host's own prefix are asked for.
    for (const char* arguments :
         {"", "frobnicate", "cut extra", "fft", "fft a.sgy b.sgy", "--script", "--bogus cut",
          "--module /no/such.so --script /dev/null cut"}) {
        Result result = RunHost(arguments);
        EXPECT_NE(result.status, 0) << arguments;
        EXPECT_NE(result.output.find("seishost: "), std::string::npos)
            << arguments << result.output;
    }
}

TEST(Host, HelpPrintsTheUsage) {
    // Help is given even after a tool word, where the dialog would otherwise open.
    for (const char* arguments : {"--help", "-h", "cut --help"}) {
        Result result = RunHost(arguments);
        EXPECT_EQ(result.status, 0) << arguments;
        EXPECT_TRUE(
            result.output.starts_with("usage: seishost [--module PATH] [--script FILE] TOOL"))
            << arguments << result.output;
    }
}

TEST(Host, NoWindowThatCouldBeAnsweredIsRefusedBeforeQtStarts) {
    // Takes away what the session running the tests may have set, so that each case starts from
    // the same state. The blank at the end separates these words from the ones appended.
    const std::string noPlatform = "-u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u WAYLAND_DISPLAY ";
    // The environment holds words for env, passed through the shell: in the last case the
    // backslash keeps the semicolon from ending the command. That case also shows that the first
    // platform of a list is the one refused.
    struct Case {
        std::string environment;
        const char* says;
    } cases[] = {
        {noPlatform + "-u DISPLAY", "no display to open the dialog on: DISPLAY is not set"},
        {noPlatform + "DISPLAY=:31415", "no X server answers at DISPLAY=:31415"},
        {noPlatform + "DISPLAY=not-a-display", "DISPLAY=not-a-display names no X display"},
        // Qt would take X here and find no display.
        {"-u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u DISPLAY WAYLAND_DISPLAY=wayland-0",
         "no display to open the dialog on: DISPLAY is not set"},
        // A window drawn in memory waits for a user who never sees it.
        {"QT_QPA_PLATFORM=offscreen", "QT_QPA_PLATFORM=offscreen shows no window"},
        {"QT_QPA_PLATFORM=minimal\\;xcb DISPLAY=:31415", "QT_QPA_PLATFORM=minimal shows no window"},
    };
    for (const Case& c : cases) {
        Result result = RunHost("cut", c.environment);
        EXPECT_EQ(result.status, 1) << c.environment << "\n" << result.output;
        EXPECT_NE(result.output.find(std::string("seishost: ") + c.says), std::string::npos)
            << c.environment << "\n"
            << result.output;
        // Every refusal also names the way to run without a window.
        EXPECT_NE(result.output.find("--script FILE"), std::string::npos) << result.output;
    }
    // A script needs no display.
    TempDir dir;
    std::ofstream(dir.File("close.script")) << "close\n";
    // The same platform was refused above; with a script the dialog runs to its end.
    EXPECT_EQ(RunHost("--script " + dir.File("close.script") + " cut", "QT_QPA_PLATFORM=offscreen")
                  .status,
              0);
}

// The spectrum of every trace of a file of IBM floats: the first trace as the dialog opens, the
// second after a step, at the file's interval of 2 ms.
TEST(Host, ShowsTheSpectraOfAnIbmFloatFileFromAScript) {
    TempDir dir;
    constexpr int ns = 64;
    std::vector<std::vector<double>> values(2);
    std::vector<std::vector<uint8_t>> samples;
    for (int t = 0; t < 2; ++t) {
        std::vector<uint32_t> words;
        for (int k = 0; k < ns; ++k) {
            // Gives multiples of 0.375 from -3 to 3, which ExactIbm holds without rounding. The
            // factor and the offset depend on t, so the two traces differ: they start with -3 and
            // -1.875.
            values[t].push_back(((k * (5 + 2 * t) + 3 * t) % 17 - 8) * 0.375);
            words.push_back(ExactIbm(values[t].back()));
        }
        samples.push_back(hosttest::Words32(words));
    }
    WriteBytes(dir.File("ibm.sgy"), hosttest::SegyWithSamples(1, 4, 2000, samples));
    // The two series dumps are told apart by their order, the first before the arrows and the
    // second after them. The script has no close line; its end closes the dialog, hence "closed
    // 2".
    std::ofstream(dir.File("fft.script"))
        << "dump EdtEndDot\ndump EdtEndFreq\ndump Series1\narrow UpDownChNo left\n"
           "arrow UpDownChNo left\ndump EdtChNo\ndump Series1\n";
    const Result result =
        RunHost("--script " + dir.File("fft.script") + " fft " + dir.File("ibm.sgy"));
    EXPECT_EQ(result.status, 0) << result.output;
    // Found at position 0, so the output has to begin with these lines. The end frequency lies
    // just below 250 Hz, half the sampling rate at 2 ms.
    EXPECT_EQ(result.output.find("show \"频谱分析\"\ndump EdtEndDot \"64\"\n"
                                 "dump EdtEndFreq \"249.999988125638\"\n"),
              0u)
        << result.output;
    EXPECT_NE(result.output.find("dump EdtChNo \"2\"\n"), std::string::npos) << result.output;
    EXPECT_TRUE(result.output.ends_with("closed 2\n")) << result.output;
    // 64 samples transform at 128 points; the default range ends at bin 63.
    for (int t = 0; t < 2; ++t) {
        const std::vector<double> shown = DumpedValues(result.output, t);
        const std::vector<double> want = DftAmplitudes(values[t], 128, 63);
        // Ends the test on a wrong count, because the loop below reads shown at every index of
        // want.
        ASSERT_EQ(shown.size(), want.size()) << t;
        // The tolerance is measured against the largest amplitude: in a bin close to zero,
        // rounding alone could exceed a tolerance relative to that bin.
        const double peak = *std::max_element(want.begin(), want.end());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(shown[i], want[i], 1e-9 * peak) << "trace " << t + 1 << ", bin " << i;
    }
}

// A file the host cannot read is refused before the module is loaded, with exit code 1.
TEST(Host, RefusesASpectrumFileItCannotRead) {
    TempDir dir;
    WriteBytes(dir.File("empty.sgy"), {});
    // Shorter than the 3600 bytes of file headers, so no trace can follow.
    WriteBytes(dir.File("short.sgy"), std::vector<uint8_t>(3000, 0x40));
    std::vector<uint8_t> unknown = MakeSegy({.formatCode = 4, .ns = 10, .traces = 2});
    WriteBytes(dir.File("format4.sgy"), unknown);
    std::ofstream(dir.File("close.script")) << "close\n";
    for (const char* name : {"empty.sgy", "short.sgy", "format4.sgy", "missing.sgy"}) {
        const Result result =
            RunHost("--script " + dir.File("close.script") + " fft " + dir.File(name));
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_TRUE(result.output.starts_with("seishost: " + dir.File(name) + ": "))
            << name << ": " << result.output;
        // No "show" line means that the dialog was never opened.
        EXPECT_EQ(result.output.find("show"), std::string::npos) << name;
    }
}

TEST(Host, FiltersASegyFileAsTheRunFiltersItsDecodedTraces) {
    TempDir dir;
    const IntegerSource source;
    WriteBytes(dir.File("in.sgy"), source.bytes);
    // The low cut is typed with a blank before it and a tab after it, and has to count as plain
    // 12.3.
    std::ofstream(dir.File("filter.script"))
        << "type EdtLowCut \" 12.3\t\"\ntype EdtHighCut \"47.9\"\nclick OK\n";
    Result result = RunHost("--script " + dir.File("filter.script") + " filter " +
                            dir.File("in.sgy") + " " + dir.File("out.sgy"));
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "show \"带通滤波\"\nclosed 1\n");

    // The cuts and the interval are rounded to float just as the filter takes them; 1000
    // microseconds become 0.001 s.
    const auto want = BandPassed(source.samples, static_cast<float>(47.9), static_cast<float>(12.3),
                                 static_cast<float>(1000 / 1e6));
    // Makes sure the comparison can fail: the 80 Hz wave lies outside 12.3 to 47.9 Hz, so filtered
    // traces must differ from the source.
    ASSERT_NE(want, source.samples);
    ExpectIeeeCopy(source.bytes, 2, want, ReadBytes(dir.File("out.sgy")));
    EXPECT_EQ(ReadBytes(dir.File("in.sgy")), source.bytes);
    // The run may leave nothing behind but its output, so a leftover work file would show up here.
    EXPECT_EQ(Names(dir.Path().string()),
              (std::set<std::string>{"filter.script", "in.sgy", "out.sgy"}));
}

// After the dialog has run, the host cannot tell filtered traces from traces left alone, and
// writes them; a dialog that did not run to its end decides nothing, and an old output stays.
TEST(Host, FilterWritesWhatADialogThatRanLeftAndNothingAfterAScriptError) {
    TempDir dir;
    const IntegerSource source;
    WriteBytes(dir.File("in.sgy"), source.bytes);
    // A closed dialog and a cut that is no number both end with status 0 and write the traces
    // unfiltered. The third script names a control that does not exist, which stops the run with
    // status 2 before anything is written.
    const struct {
        const char* script;
        int status;
        bool writes;
    } cases[] = {
        {"close\n", 0, true},
        {"type EdtLowCut \"abc\"\nclick OK\n", 0, true},
        {"type EdtLowCut \"10\"\nclick Nowhere\n", 2, false},
    };
    for (const auto& c : cases) {
        // Written anew for each case, so that an output from the case before cannot pass for this
        // one's.
        WriteBytes(dir.File("out.sgy"), {7, 7, 7});
        std::ofstream(dir.File("f.script")) << c.script;
        Result result = RunHost("--script " + dir.File("f.script") + " filter " +
                                dir.File("in.sgy") + " " + dir.File("out.sgy"));
        EXPECT_EQ(result.status, c.status) << c.script << result.output;
        if (c.writes)
            ExpectIeeeCopy(source.bytes, 2, source.samples, ReadBytes(dir.File("out.sgy")));
        else
            EXPECT_EQ(ReadBytes(dir.File("out.sgy")), (std::vector<uint8_t>{7, 7, 7})) << c.script;
        EXPECT_EQ(ReadBytes(dir.File("in.sgy")), source.bytes) << c.script;
    }
}

// What can be known before the dialog opens is refused before it opens: the user never types the
// cuts only to lose the result, and nothing is created or changed.
TEST(Host, FilterRefusesBadFilesBeforeTheDialogOpens) {
    TempDir dir;
    const IntegerSource source;
    WriteBytes(dir.File("in.sgy"), source.bytes);
    WriteBytes(dir.File("short.sgy"), std::vector<uint8_t>(3000, 'C'));
    // Both links lead to the source under another name, so comparing the two paths as text would
    // not reveal that the output is the input.
    fs::create_symlink(dir.File("in.sgy"), dir.File("soft.sgy"));
    fs::create_hard_link(dir.File("in.sgy"), dir.File("hard.sgy"));
    fs::create_directory(dir.File("folder.sgy"));
    std::ofstream(dir.File("f.script")) << "type EdtLowCut 10\ntype EdtHighCut 60\nclick OK\n";
    // Taken once all the files are set up, so that anything a refused run creates or removes shows
    // as a difference.
    const std::set<std::string> before = Names(dir.Path().string());
    const std::string in = dir.File("in.sgy");

    // A wrong number of files gives status 2, and files that cannot be used give status 1.
    const struct {
        std::string files;
        int status;
        std::string says;
    } cases[] = {
        {"", 2, "filter takes IN.sgy OUT.sgy"},
        {in, 2, "filter takes IN.sgy OUT.sgy"},
        {in + " " + dir.File("out.sgy") + " more.sgy", 2, "unexpected argument more.sgy"},
        {dir.File("none.sgy") + " " + dir.File("out.sgy"), 1,
         dir.File("none.sgy") + ": cannot open"},
        {dir.File("short.sgy") + " " + dir.File("out.sgy"), 1,
         dir.File("short.sgy") + ": not a SEG-Y file"},
        {in + " " + in, 1, in + ": the output is the source file itself"},
        {in + " " + dir.File("soft.sgy"), 1,
         dir.File("soft.sgy") + ": the output is the source file itself"},
        {in + " " + dir.File("hard.sgy"), 1,
         dir.File("hard.sgy") + ": the output is the source file itself"},
        {in + " " + dir.File("no/out.sgy"), 1,
         dir.File("no/out.sgy") + ": cannot create a file in"},
        {in + " " + dir.File("folder.sgy"), 1, dir.File("folder.sgy") + ": not a regular file"},
    };
    for (const auto& c : cases) {
        Result result = RunHost("--script " + dir.File("f.script") + " filter " + c.files);
        EXPECT_EQ(result.status, c.status) << c.files;
        EXPECT_NE(result.output.find("seishost: " + c.says), std::string::npos) << c.files << "\n"
                                                                                << result.output;
        // The script would fill in both cuts and click OK, so a run that got as far as the dialog
        // would print its "show" line.
        EXPECT_EQ(result.output.find("show "), std::string::npos) << c.files << result.output;
        EXPECT_EQ(ReadBytes(in), source.bytes) << c.files;
        EXPECT_EQ(Names(dir.Path().string()), before) << c.files;
    }
}
