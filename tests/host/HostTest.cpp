// seishost as a user runs it: a whole dialog from a script, and the refusals of bad arguments.

#include "SegyFile.h"
#include "TempDir.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace testsupport;

namespace {

struct Result {
    int status;
    std::string output; // stdout and stderr together
};

Result RunHost(const std::string& arguments) {
    std::string command = std::string("env -u SEISTOOLS_UI_SCRIPT -u SEISTOOLS_UI_TRANSCRIPT ") +
                          SEISHOST_PATH + " " + arguments + " 2>&1 </dev/null";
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

TEST(Host, AScriptThatDoesNotFitEndsWithAClearError) {
    TempDir dir;
    std::ofstream(dir.File("bad.script")) << "click Button1\ntype EdtNewNs \"5\"\n";
    Result result = RunHost("--script " + dir.File("bad.script") + " cut");
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("line 2"), std::string::npos) << result.output;
}

// The script must be a regular file of at most 1 MiB, read in full, and played in full: anything
// else is a script error with exit 2, and nothing is read without bound or blocks.
TEST(Host, ScriptsThatCannotBePlayedInFullAreScriptErrors) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo.script").c_str(), 0600), 0);
    std::ofstream(dir.File("big.script")) << std::string((1 << 20) + 1, '#');
    std::ofstream(dir.File("left.script")) << "click Cancel\ndump EdtNewNs\n";
    std::ofstream(dir.File("exact.script")) << std::string((1 << 20) - 6, '#') << "\nclose";
    const struct {
        std::string script;
        const char* says;
    } cases[] = {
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
    Result result = RunHost("--script " + dir.File("exact.script") + " cut");
    EXPECT_EQ(result.status, 0) << result.output;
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
