// Hostile input through the three file tools, end to end through their exports under the scripted
// back end. Each case prepares a folder, plays one dialog and checks every message and error
// shown, that the source is unchanged, and that no partial output is left under any name: a file
// that the run changed is either the finished output or empty.

#include "ScriptRun.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "module/Exports.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;
namespace fs = std::filesystem;

namespace {

enum class Tool { Cut, Resample, Extract };

// The paths chosen in the dialog; prepare() writes the files and may choose others.
struct Files {
    const TempDir& dir;
    std::string source;
    std::string output;
};

struct Hostile {
    const char* name;
    Tool tool;
    std::function<void(Files&)> prepare;
    // Cut: the samples to keep; resampling: the new interval; extraction: "FIRST|LAST" typed
    // into row 1 (nothing typed when empty).
    std::string typed;
    // Every "message" and "error" line of the transcript, in order, without its verb.
    std::vector<std::string> shown;
    // The output's size afterwards; NoOutput: its name holds what it held before, or nothing.
    int64_t outputSize;
    std::string answer = {};                         // the extraction's input box, if it asks
    std::function<void(Files&, int)> beforeDialog{}; // before each file dialog, from 0
    rlim_t fileSizeLimit = 0;                        // 0: none
};

constexpr int64_t NoOutput = -1;

// A source of `traces` 240-byte traces (Ns 0) whose traces are a hole: the size is what counts.
void WriteSparseSource(Files& f, int64_t traces, int16_t tracesPerRecord = 1) {
    WriteBytes(f.source, MakeSegy({.ns = 0, .tracesPerRecord = tracesPerRecord, .traces = 0}));
    fs::resize_file(f.source, 3600 + traces * 240);
}

std::string Choose(const std::string& button, const std::string& path) {
    return "click " + button + "\nchoose " + Quote(path) + "\n";
}

std::string ScriptFor(const Hostile& c, const Files& f) {
    std::string script = Choose("Button1", f.source);
    if (!c.answer.empty())
        script += "answer " + Quote(c.answer) + "\n";
    script += Choose("Button2", f.output);
    if (c.tool == Tool::Extract) {
        if (!c.typed.empty()) {
            const size_t bar = c.typed.find('|');
            script += "cell GridTrace 2 1 " + Quote(c.typed.substr(0, bar)) +
                      "\ncell GridTrace 3 1 " + Quote(c.typed.substr(bar + 1)) + "\n";
        }
    } else {
        script += std::string("type ") + (c.tool == Tool::Cut ? "EdtNewNs " : "EdtNewDt ") +
                  Quote(c.typed) + "\n";
    }
    return script + "click OK\n";
}

// What a folder held: each entry's kind, and for a regular file its size and, unless it is a
// large (sparse) one, its bytes.
struct Entry {
    fs::file_type type;
    uintmax_t size = 0;
    std::optional<std::vector<uint8_t>> bytes;
    bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

Snapshot Take(const fs::path& folder) {
    Snapshot snapshot;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        Entry entry{item.symlink_status().type(), 0, std::nullopt};
        if (entry.type == fs::file_type::regular) {
            entry.size = item.file_size();
            if (entry.size <= (16u << 20))
                entry.bytes = ReadBytes(item.path().string());
        }
        snapshot[item.path().string()] = std::move(entry);
    }
    return snapshot;
}

ScriptRun Play(const Hostile& c, Files& f) {
    void (*const exports[])() = {DataCut, ReSample, ExtractData};
    std::function<void(int)> hook;
    if (c.beforeDialog)
        hook = [&](int dialog) { c.beforeDialog(f, dialog); };
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    if (c.fileSizeLimit) {
        rlimit small = old;
        small.rlim_cur = c.fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ScriptRun run = RunScript(ScriptFor(c, f), exports[static_cast<int>(c.tool)], hook);
    setrlimit(RLIMIT_FSIZE, &old);
    return run;
}

std::vector<std::string> Shown(const ScriptRun& run) {
    std::vector<std::string> shown;
    for (const std::string& line : run.transcript)
        if (line.starts_with("message ") || line.starts_with("error "))
            shown.push_back(line.substr(line.find(' ') + 1));
    return shown;
}

void Check(const Hostile& c) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Files f{dir, dir.File("in.sgy"), dir.File("out.sgy")};
    c.prepare(f);
    const Snapshot before = Take(dir.Path());
    const ScriptRun run = Play(c, f);
    EXPECT_EQ(run.error, "") << run.Text();

    std::vector<std::string> expected;
    for (const std::string& text : c.shown)
        expected.push_back(Quote(text));
    EXPECT_EQ(Shown(run), expected) << run.Text();
    EXPECT_EQ(run.transcript.back(), "closed 1") << run.Text();

    // The chosen output as the tools write it: with the extension ".sgy".
    const std::string output = fs::path(f.output).replace_extension(".sgy").string();
    const Snapshot after = Take(dir.Path());
    for (const auto& [path, entry] : after) {
        auto was = before.find(path);
        if (path == output && c.outputSize != NoOutput) {
            EXPECT_EQ(fs::file_size(path), static_cast<uintmax_t>(c.outputSize)) << path;
            continue;
        }
        if (was != before.end() && was->second == entry)
            continue;
        EXPECT_EQ(entry.type, fs::file_type::regular) << path << " is new or changed";
        EXPECT_EQ(entry.size, 0u) << path << " holds a partial output";
    }
    for (const auto& [path, entry] : before) {
        if (path != output) {
            EXPECT_TRUE(after.contains(path)) << path << " was removed";
        }
    }
    if (c.outputSize != NoOutput) {
        EXPECT_TRUE(fs::exists(output)) << output;
    }
}

const std::string NotStandard = "该文件不是一个标准SEGY数据!";
const std::string ExtractNotLoaded = "源文件未成功读入或已改变,请重新选择源文件!";

const Hostile Cases[] = {
    // A trace count that does not fit 32 bits: (2^32 + 1) and 2^31 traces of 240 bytes.
    {"cut, 2^32 + 1 traces",
     Tool::Cut,
     [](Files& f) { WriteSparseSource(f, (1ll << 32) + 1); },
     "0",
     {NotStandard},
     0},
    {"resampling, 2^32 + 1 traces",
     Tool::Resample,
     [](Files& f) { WriteSparseSource(f, (1ll << 32) + 1); },
     "1000",
     {NotStandard},
     0},
    {"extraction, 2^32 + 1 traces",
     Tool::Extract,
     [](Files& f) { WriteSparseSource(f, (1ll << 32) + 1); },
     "1|1",
     {NotStandard, ExtractNotLoaded},
     NoOutput},
    {"cut, 2^31 traces",
     Tool::Cut,
     [](Files& f) { WriteSparseSource(f, 1ll << 31); },
     "0",
     {NotStandard},
     0},
    {"resampling, 2^31 traces",
     Tool::Resample,
     [](Files& f) { WriteSparseSource(f, 1ll << 31); },
     "1000",
     {NotStandard},
     0},
    {"extraction, 2^31 traces",
     Tool::Extract,
     [](Files& f) { WriteSparseSource(f, 1ll << 31); },
     "1|1",
     {NotStandard, ExtractNotLoaded},
     NoOutput},
    // A shot table too large to hold: refused before any row is made.
    {"extraction, 2^31 - 1 shots",
     Tool::Extract,
     [](Files& f) { WriteSparseSource(f, (1ll << 31) - 1); },
     "1|1",
     {"这个数据的炮数超过1000000,无法列出!", ExtractNotLoaded},
     NoOutput},
};

} // namespace

TEST(HostileInput, EndsWithAClearMessageAndLeavesNoPartialOutput) {
    for (const Hostile& c : Cases)
        Check(c);
}
