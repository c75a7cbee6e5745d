// seishost as a user runs it: a whole dialog from a script, and the refusals of bad arguments.

#include "SegyFile.h"
#include "TempDir.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

using namespace testsupport;

namespace {

struct Result {
    int status;
    std::string output; // stdout and stderr together
};

// environment: further "NAME=VALUE" and "-u NAME" words for env. A host that waits for input
// that cannot come is ended after 30 seconds (status 124).
Result RunHost(const std::string& arguments, const std::string& environment = "") {
    std::string command = "env -u SEISTOOLS_UI_SCRIPT -u SEISTOOLS_UI_TRANSCRIPT " + environment +
                          " timeout 30 " + SEISHOST_PATH + " " + arguments + " 2>&1 </dev/null";
    Result result{-1, {}};
    std::FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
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
        EXPECT_EQ(result.output, std::string("show \"") + caption + "\"\nclosed 2\n") << word;
    }
}

TEST(Host, AScriptThatDoesNotFitEndsWithAClearErrorAndExitCodeTwo) {
    TempDir dir;
    std::ofstream(dir.File("bad.script")) << "click Button1\ntype EdtNewNs \"5\"\n";
    Result result = RunHost("--script " + dir.File("bad.script") + " cut");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.output, "show \"FrmDataCut\"\nscript error: " + dir.File("bad.script") +
                                 ": line 2: the open-file dialog asks for choose or cancel, not "
                                 "type\n");
}

TEST(Host, BadArgumentsAreRefused) {
    for (const char* arguments :
         {"", "frobnicate", "cut extra", "--script", "--bogus cut", "--script /no/such/file cut",
          "--module /no/such.so --script /dev/null cut"}) {
        Result result = RunHost(arguments);
        EXPECT_NE(result.status, 0) << arguments;
        EXPECT_NE(result.output.find("seishost: "), std::string::npos)
            << arguments << result.output;
    }
}

TEST(Host, HelpPrintsTheUsage) {
    for (const char* arguments : {"--help", "-h", "cut --help"}) {
        Result result = RunHost(arguments);
        EXPECT_EQ(result.status, 0) << arguments;
        EXPECT_TRUE(
            result.output.starts_with("usage: seishost [--module PATH] [--script FILE] TOOL"))
            << arguments << result.output;
    }
}

TEST(Host, NoWindowThatCouldBeAnsweredIsRefusedBeforeQtStarts) {
    const std::string noPlatform = "-u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u WAYLAND_DISPLAY ";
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
        EXPECT_NE(result.output.find("--script FILE"), std::string::npos) << result.output;
    }
    // A script needs no display.
    TempDir dir;
    std::ofstream(dir.File("close.script")) << "close\n";
    EXPECT_EQ(RunHost("--script " + dir.File("close.script") + " cut", "QT_QPA_PLATFORM=offscreen")
                  .status,
              0);
}
