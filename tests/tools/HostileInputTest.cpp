// Hostile input through the three file tools, end to end through their exports under the scripted
// back end. Each case prepares a folder, plays one dialog and checks every message and error
// shown, that the source is unchanged, and that no partial output is left under any name: a file
// that the run changed is either the finished output or empty.

#include "ScriptRun.h"
#include "SegyFile.h"
#include "TempDir.h"
#include "module/Exports.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testsupport;
namespace fs = std::filesystem;

namespace {

// The values index the table of exports in Play, so both must keep the same order.
enum class Tool { Cut, Resample, Extract };

// The paths chosen in the dialog; prepare() writes the files and may choose others.
struct Files {
    // A reference: the TempDir in Check has to outlive this struct and the closures that use it.
    const TempDir& dir;
    std::string source;
    std::string output;
};

// One row of the case table. Rows use designated initialisers, which must follow the order of
// declaration, so moving a member here breaks the rows that name it. Members with a default may be
// left out.
struct Hostile {
    const char* name;
    Tool tool;
    // Runs before the first snapshot, so whatever it creates counts as having been there before
    // the run.
    std::function<void(Files&)> prepare;
    // Cut: the samples to keep; resampling: the new interval; extraction: "FIRST|LAST" typed
    // into row 1 (nothing typed when empty).
    std::string typed;
    // Every "message" and "error" line of the transcript, in order, without its verb.
    std::vector<std::string> shown;
    // The output's size afterwards; NoOutput: its name holds what it held before, or nothing.
    int64_t outputSize;
    // When empty, the script gets no answer line at all.
    std::string answer = {};                         // the extraction's input box, if it asks
    std::function<void(Files&, int)> beforeDialog{}; // before each file dialog, from 0
    rlim_t fileSizeLimit = 0;                        // 0: none
    // The run may happen in a forked child, where a hook would renew only the child's copy of the
    // snapshot and the parent would compare against a stale one.
    bool unprivileged = false; // played as a user whom file modes bind (never with beforeDialog)
};

// Negative, so that it differs from every real size. An expected size of 0 is something else: the
// output exists and is empty.
constexpr int64_t NoOutput = -1;

// Two script lines: the click that brings up a file dialog, and the path that answers it.
std::string Choose(const std::string& button, const std::string& path) {
    return "click " + button + "\nchoose " + Quote(path) + "\n";
}

// Follows the order in which the dialog asks: the source, the input box if the case has an answer,
// the output, the typed values, OK. The answer comes before the output because the traces per shot
// are asked for as soon as the source has been chosen.
std::string ScriptFor(const Hostile& c, const Files& f) {
    std::string script = Choose("Button1", f.source);
    if (!c.answer.empty())
        script += "answer " + Quote(c.answer) + "\n";
    script += Choose("Button2", f.output);
    if (c.tool == Tool::Extract) {
        if (!c.typed.empty()) {
            // The text "1|2" puts 1 into column 2 and 2 into column 3 of row 1. A typed text for
            // the extraction needs its bar.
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
    // Empty for folders, links, FIFOs and large files, which are therefore compared by kind and
    // size alone.
    std::optional<std::vector<uint8_t>> bytes;
    // Memberwise, so an entry counts as unchanged when kind, size and bytes all agree.
    bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

// Descends into subfolders but not through links to folders, so a link that leads elsewhere does
// not pull foreign files into the snapshot.
Snapshot Take(const fs::path& folder) {
    Snapshot snapshot;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        // symlink_status describes the link itself rather than its target. Only regular files are
        // read below, so a FIFO in the folder cannot block the snapshot.
        Entry entry{item.symlink_status().type(), 0, std::nullopt};
        if (entry.type == fs::file_type::regular) {
            entry.size = item.file_size();
            // Up to 16 MiB. A sparse source of 2^31 traces has a nominal size of about 515 GB and
            // could not be read into memory.
            if (entry.size <= (16u << 20))
                entry.bytes = ReadBytes(item.path().string());
        }
        snapshot[item.path().string()] = std::move(entry);
    }
    return snapshot;
}

// Plays the case's dialog. What beforeDialog changes is the case's doing, not the run's: `before`
// is taken again after it (no run writes before the last file dialog has been answered).
ScriptRun Play(const Hostile& c, Files& f, Snapshot& before) {
    // In the order of the Tool values: Cut is 0 and picks DataCut.
    void (*const exports[])() = {DataCut, ReSample, ExtractData};
    std::function<void(int)> hook;
    // Without a beforeDialog the hook stays empty, and RunScript then calls nothing before the
    // dialogs.
    if (c.beforeDialog)
        hook = [&](int dialog) {
            c.beforeDialog(f, dialog);
            // Renewed after each dialog's change, so that a source removed or resized by the case
            // is not blamed on the run.
            before = Take(f.dir.Path());
        };
    rlimit old{};
    // Read in any case, because the same value is set back after the run whether or not the case
    // lowers it.
    getrlimit(RLIMIT_FSIZE, &old);
    if (c.fileSizeLimit) {
        rlimit small = old;
        // Only the soft limit drops; the hard one stays, so the old value can be restored without
        // privileges. A write past the limit raises SIGXFSZ, which ends a process that neither
        // ignores nor handles it. With 10000, a copy of the Large source gets its headers and
        // first trace in (7840 bytes) and fails in the second.
        small.rlim_cur = c.fileSizeLimit;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ScriptRun run = RunScript(ScriptFor(c, f), exports[static_cast<int>(c.tool)], hook);
    // The limit binds the whole process, so leaving it in place would also stop the next case from
    // writing its source.
    setrlimit(RLIMIT_FSIZE, &old);
    return run;
}

// Runs play as a user without privileges, so that file modes count: as it is when the tests run
// as such a user, else in a child process that becomes "nobody" and sends its transcript back.
ScriptRun AsUnprivileged(const std::function<ScriptRun()>& play) {
    // File modes do not bind root, so only a root run needs the child process.
    if (::geteuid() != 0)
        return play();
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    // The child leaves through _exit, which runs no destructors and no exit handlers. The TempDir
    // therefore stays on disk for the parent to examine, and the parent's buffered output is not
    // written twice.
    if (child == 0) {
        ::close(pipeFds[0]);
        // Groups and group id go first, since after setuid the process no longer has the right to
        // change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const ScriptRun run = play();
        // The error takes the first line even when it is empty, and the transcript follows. The
        // parent splits the text by the same rule.
        std::string text = run.error + "\n";
        for (const std::string& line : run.transcript)
            text += line + "\n";
        // write may take fewer bytes than offered, so each round goes on from done.
        for (size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(pipeFds[1], text.data() + done, text.size() - done);
            if (n <= 0)
                ::_exit(4);
            done += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    // Ends when the child's copy of the write end closes, which works only because the parent has
    // closed its own. Reading has to come before waitpid: a transcript larger than the pipe's
    // buffer would otherwise leave the child stuck in write and the parent stuck in the wait.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 3 means that the change of user failed, 4 that the transcript could not be sent.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged run";
    ScriptRun run;
    std::istringstream lines(text);
    // Has to come before the loop, which would otherwise take the error line for the transcript's
    // first entry.
    std::getline(lines, run.error);
    for (std::string line; std::getline(lines, line);)
        run.transcript.push_back(line);
    return run;
}

// Cuts off the verb and keeps the quotes: the line message "x" yields "x" with its quotes. Check
// quotes its expected texts to match.
std::vector<std::string> Shown(const ScriptRun& run) {
    std::vector<std::string> shown;
    for (const std::string& line : run.transcript)
        if (line.starts_with("message ") || line.starts_with("error "))
            shown.push_back(line.substr(line.find(' ') + 1));
    return shown;
}

// A case that blocks (a FIFO or device opened for good) ends the test instead of hanging it.
class Watchdog {
public:
    // The handler uses only write and _exit, which are allowed inside a signal handler, and finds
    // the name in a static because a lambda without captures cannot reach the object. After 120
    // seconds it ends the whole test program, later cases included. A forked child inherits no
    // alarm, but then the parent is waiting in read and its own alarm fires.
    explicit Watchdog(const char* name) {
        current = name;
        std::signal(SIGALRM, [](int) {
            const char text[] = "hostile input case blocked: ";
            [[maybe_unused]] ssize_t n = ::write(2, text, sizeof text - 1);
            n = ::write(2, current, std::strlen(current));
            ::_exit(1);
        });
        ::alarm(120);
    }
    // Cancels the pending alarm, so each case starts with its full 120 seconds.
    ~Watchdog() { ::alarm(0); }

private:
    // Keeps the pointer, not a copy, so the name must stay valid while the alarm runs; the case
    // names are string literals.
    static inline const char* current = "";
};

// Plays one case in a folder of its own and judges it three ways: by the script error, by the
// messages and the closing line, and by the difference between two snapshots of the folder.
void Check(const Hostile& c) {
    SCOPED_TRACE(c.name);
    // Created before the folder and destroyed after it, so the alarm also covers the preparation
    // and the clean-up.
    Watchdog watchdog(c.name);
    TempDir dir;
    // Starting values; prepare may point both paths elsewhere, so the output's final name is
    // worked out only after the run.
    Files f{dir, dir.File("in.sgy"), dir.File("out.sgy")};
    if (c.unprivileged)
        fs::permissions(dir.Path(), fs::perms::all); // others may create the output
    c.prepare(f);
    // Taken once prepare is done. Play receives it by reference and replaces it when the case has
    // a beforeDialog.
    Snapshot before = Take(dir.Path());
    const ScriptRun run =
        c.unprivileged ? AsUnprivileged([&] { return Play(c, f, before); }) : Play(c, f, before);
    // A script error means that the dialog did not follow the script, and the messages below would
    // then say little about the tool.
    EXPECT_EQ(run.error, "") << run.Text();
    // Fatal, because back() on an empty transcript is undefined.
    ASSERT_FALSE(run.transcript.empty());

    std::vector<std::string> expected;
    for (const std::string& text : c.shown)
        expected.push_back(Quote(text));
    // Compares the full list in order, so an extra, missing or repeated message fails as well.
    EXPECT_EQ(Shown(run), expected) << run.Text();
    EXPECT_EQ(run.transcript.back(), "closed 1") << run.Text();

    // The chosen output as the tools write it: with the extension ".sgy".
    const std::string output = fs::path(f.output).replace_extension(".sgy").string();
    // Taken in this process even when the run was a child's, because both work on the same folder.
    const Snapshot after = Take(dir.Path());
    // Sorts what is there now into three kinds: the finished output, judged by its size alone;
    // entries that did not change; and the rest, which must be empty regular files. With NoOutput
    // the chosen name gets no exception and goes through the same test as the others.
    for (const auto& [path, entry] : after) {
        auto was = before.find(path);
        if (path == output && c.outputSize != NoOutput) {
            EXPECT_EQ(fs::file_size(path), static_cast<uintmax_t>(c.outputSize)) << path;
            continue;
        }
        // A name that is new has no earlier entry and so falls through to the checks for an empty
        // file.
        if (was != before.end() && was->second == entry)
            continue;
        EXPECT_EQ(entry.type, fs::file_type::regular) << path << " is new or changed";
        // A failed run may empty a file that has a second name, such as the target behind a link
        // or the other hard link, but must not leave part of a result in it.
        EXPECT_EQ(entry.size, 0u) << path << " holds a partial output";
    }
    for (const auto& [path, entry] : before) {
        // A failed write may delete the chosen output, even one that existed before. Everything
        // else has to be there still.
        if (path != output) {
            EXPECT_TRUE(after.contains(path)) << path << " was removed";
        }
    }
    // The loop over the folder visits only what exists, so a missing output would otherwise go
    // unnoticed.
    if (c.outputSize != NoOutput) {
        EXPECT_TRUE(fs::exists(output)) << output;
    }
}

// The messages, as the tools show them.
const std::string CutDone = "数据截取完毕!", ResampleDone = "数据重采样完毕!",
                  ExtractDone = "数据抽取完毕!";
// Shown by the cut and the resampling; the extraction words the same two failures differently.
const std::string NoSource = "源数据打不开!", NoOutputFile = "输出数据打不开!";
// ExtractExists is only a warning at the choice of the output: the run goes on, and another
// message or a finished output can follow.
const std::string ExtractNoSource = "源文件打不开!", ExtractNoOutput = "输出数据文件打不开!",
                  ExtractExists = "输出文件已存在!如果不想覆盖请换名!";
const std::string NotStandard = "该文件不是一个标准SEGY数据!",
                  NotRegular = "这个数据不是一个规则炮集!";
// Follows at OK when the source was refused at the browse or has changed since, which is why it
// often comes second in a row's list.
const std::string ExtractNotLoaded = "源文件未成功读入或已改变,请重新选择源文件!";
const std::string CutRefused = "截取的采样点数必须在0到原始采样点数之间!";
const std::string ResampleRefused = "新的采样间隔必须是原始采样间隔的整数倍,且不超过65535!";
const std::string WriteFailed = "输出数据写入失败,输出文件已删除!";
// An error text rather than a message; Shown gathers both kinds into one list.
const std::string DivisionByZero = "Division by zero.";
// The text appears exactly as typed, blanks included: "1 " gives '1 ' is not a valid integer
// value.
std::string NoInteger(const std::string& text) {
    return "'" + text + "' is not a valid integer value.";
}
// The row counts from 1. OutsideTheShot(1, 2) names row 1 and the range 1 to 2.
std::string OutsideTheShot(int row, int tracesPerShot) {
    return "第" + std::to_string(row) + "行的道号必须在1到" + std::to_string(tracesPerShot) +
           "之间,抽取已在此行停止!";
}

// The regular source: 4 traces of 10 four-byte samples (280 bytes each), 1 ms, 2 per record.
// Cut to 5 samples or resampled to 2 ms, it gives 3600 + 4 × 260 bytes; rows 1 to 2 of its first
// shot extracted, 3600 + 2 × 280.
SegyLayout Regular() {
    // The format code stays at its default of 1, which makes the samples four bytes wide.
    return {.ns = 10, .dt = 1000, .tracesPerRecord = 2, .traces = 4};
}
// 4720, 4640 and 4160 bytes. Halving leaves 5 samples a trace, 240 + 5 × 4 = 260 bytes.
constexpr int64_t RegularLength = 3600 + 4 * 280, RegularHalved = 3600 + 4 * 260,
                  RegularFirstShot = 3600 + 2 * 280;

using Prepare = std::function<void(Files&)>;

// The layout is captured by value, since the closure sits in the case table long after this call.
// The bytes are built only when the case runs.
Prepare Source(SegyLayout layout = Regular()) {
    return [layout](Files& f) { WriteBytes(f.source, MakeSegy(layout)); };
}
// The regular source cut short, or padded with zeros, to `size` bytes.
Prepare SourceOfSize(int64_t size) {
    // The header fields still describe the full file wherever the cut leaves them in place, so
    // size and header disagree on purpose.
    return [size](Files& f) {
        std::vector<uint8_t> bytes = MakeSegy(Regular());
        bytes.resize(static_cast<size_t>(size));
        WriteBytes(f.source, bytes);
    };
}
// A source of `traces` 240-byte traces (Ns 0, one per record) whose traces are a hole: the size
// is what counts.
Prepare Sparse(int64_t traces) {
    return [traces](Files& f) {
        // One trace per record spares the extraction its question, so the sparse rows need no
        // answer.
        WriteBytes(f.source, MakeSegy({.ns = 0, .tracesPerRecord = 1, .traces = 0}));
        fs::resize_file(f.source, 3600 + traces * 240);
    };
}
// Runs both steps on the same Files, so the second can build on files made and paths set by the
// first. Longer preparations nest it.
Prepare And(Prepare first, Prepare then) {
    return [first, then](Files& f) {
        first(f);
        then(f);
    };
}
Prepare SourceAt(std::string name) {
    // Sets the path before Source writes, so the file is made under the new name. A folder in that
    // name must already exist.
    return And([name](Files& f) { f.source = f.dir.File(name); }, Source());
}
Prepare OutputAt(std::string name) {
    // Only chooses the name and creates nothing, so a path through a missing folder stays missing.
    return [name](Files& f) { f.output = f.dir.File(name); };
}
Prepare Fifo(std::string name) {
    return [name](Files& f) { ASSERT_EQ(::mkfifo(f.dir.File(name).c_str(), 0600), 0); };
}
Prepare Folder(std::string name) {
    // The inner folder keeps it from being empty; a plain remove deletes an empty folder but fails
    // on this one.
    return [name](Files& f) { fs::create_directories(f.dir.File(name) + "/inside"); };
}
Prepare Link(std::string name, std::string target) {
    // The target is stored as given, so a bare name such as in.sgy is looked up in the link's own
    // folder.
    return [name, target](Files& f) { fs::create_symlink(target, f.dir.File(name)); };
}
Prepare Bytes(std::string name, std::vector<uint8_t> bytes) {
    return [name, bytes](Files& f) { WriteBytes(f.dir.File(name), bytes); };
}
Prepare Mode(std::string name, fs::perms perms) {
    // Replaces the whole mode, so owner_write alone takes away every right to read. It must come
    // after the step that makes the entry.
    return [name, perms](Files& f) { fs::permissions(f.dir.File(name), perms); };
}
// A folder path of exactly `length` characters, made: components of up to 200 characters.
std::string DeepFolder(const TempDir& dir, size_t length) {
    // Each round adds a slash and a component, and the 1 taken off is that slash. From a start of
    // 20 characters to 3992, nineteen rounds add 201 each and a last one adds a slash and 152.
    // Components of 200 stay below the usual limit of 255 bytes for a single name.
    std::string path = dir.Path().string();
    while (path.size() < length) {
        const size_t component = std::min<size_t>(200, length - path.size() - 1);
        path.append("/").append(std::max<size_t>(component, 1), 'd');
    }
    fs::create_directories(path);
    return path;
}

// A source of 10 traces of 1000 samples (46,000 bytes), for runs whose output outgrows a limit.
const SegyLayout Large{.ns = 1000, .tracesPerRecord = 10, .traces = 10};

// Each row is one dialog from start to end. Two refusals in shown usually mean one at the browse
// and one at OK. An outputSize of 0 marks a run that failed after opening its output, NoOutput one
// that ended before that or deleted it. Small sources follow the same division as large ones: with
// Ns 0, 240 bytes give (240 - 3600) / 240 = -14, which passes and copies no trace, while 1 byte
// gives -3599, which leaves a remainder and is refused.
const Hostile Cases[] = {
    // Sizes around 0, 240, 3600 and one trace. A source that holds no binary header has Ns 0 and
    // Dt 0: the cut then passes the size test with a negative count (no trace), resampling
    // divides by zero, and the extraction asks for the traces per shot.
    {.name = "cut, 0 bytes",
     .tool = Tool::Cut,
     .prepare = SourceOfSize(0),
     .typed = "0",
     .shown = {CutDone},
     .outputSize = 3600},
    {.name = "resampling, 0 bytes",
     .tool = Tool::Resample,
     .prepare = SourceOfSize(0),
     .typed = "1000",
     .shown = {DivisionByZero},
     .outputSize = 0},
    {.name = "extraction, 0 bytes",
     .tool = Tool::Extract,
     .prepare = SourceOfSize(0),
     .typed = "",
     .shown = {ExtractDone},
     .outputSize = 3600,
     .answer = "1"},
    {.name = "cut, 1 byte",
     .tool = Tool::Cut,
     .prepare = SourceOfSize(1),
     .typed = "0",
     .shown = {NotStandard},
     .outputSize = 0},
    {.name = "cut, 239 bytes",
     .tool = Tool::Cut,
     .prepare = SourceOfSize(239),
     .typed = "0",
     .shown = {NotStandard},
     .outputSize = 0},
    {.name = "cut, 240 bytes",
     .tool = Tool::Cut,
     .prepare = SourceOfSize(240),
     .typed = "0",
     .shown = {CutDone},
     .outputSize = 3600},
    {.name = "cut, 3599 bytes",
     .tool = Tool::Cut,
     .prepare = SourceOfSize(3599),
     .typed = "5",
     .shown = {NotStandard},
     .outputSize = 0},
    {.name = "cut, 3600 bytes",
     .tool = Tool::Cut,
     .prepare = SourceOfSize(3600),
     .typed = "5",
     .shown = {CutDone},
     .outputSize = 3600},
    {.name = "resampling, 3601 bytes",
     .tool = Tool::Resample,
     .prepare = SourceOfSize(3601),
     .typed = "2000",
     .shown = {NotStandard},
     .outputSize = 0},
    {.name = "cut, one trace less a byte",
     .tool = Tool::Cut,
     .prepare = SourceOfSize(3600 + 280 - 1),
     .typed = "5",
     .shown = {NotStandard},
     .outputSize = 0},
    {.name = "extraction, a byte past the last trace",
     .tool = Tool::Extract,
     .prepare = SourceOfSize(RegularLength + 1),
     .typed = "1|2",
     .shown = {NotStandard, ExtractNotLoaded},
     .outputSize = NoOutput},

    // Header fields at their edges.
    {.name = "cut, Ns 65535",
     .tool = Tool::Cut,
     .prepare = Source({.ns = 65535, .traces = 1}),
     .typed = "65535",
     .shown = {CutDone},
     .outputSize = 3600 + 240 + 65535 * 4},
    {.name = "cut, Ns 65535 and 65536 typed",
     .tool = Tool::Cut,
     .prepare = Source({.ns = 65535, .traces = 1}),
     .typed = "65536",
     .shown = {CutRefused},
     .outputSize = NoOutput},
    {.name = "cut, format 3",
     .tool = Tool::Cut,
     .prepare = Source({.formatCode = 3, .ns = 10, .traces = 4}),
     .typed = "10",
     .shown = {CutDone},
     .outputSize = 3600 + 4 * 260},
    {.name = "cut, format -1",
     .tool = Tool::Cut,
     .prepare = Source({.formatCode = -1, .ns = 10, .traces = 4}),
     .typed = "5",
     .shown = {CutDone},
     .outputSize = RegularHalved},
    {.name = "resampling, Dt 65535",
     .tool = Tool::Resample,
     .prepare = Source({.ns = 10, .dt = 65535, .traces = 4}),
     .typed = "65535",
     .shown = {ResampleDone},
     .outputSize = RegularLength},
    {.name = "resampling, Dt 1 to 65535",
     .tool = Tool::Resample,
     .prepare = Source({.ns = 10, .dt = 1, .traces = 4}),
     .typed = "65535",
     .shown = {ResampleDone},
     .outputSize = 3600 + 4 * 240},
    {.name = "resampling, Dt 0",
     .tool = Tool::Resample,
     .prepare = Source({.ns = 10, .dt = 0, .traces = 4}),
     .typed = "1000",
     .shown = {DivisionByZero},
     .outputSize = 0},
    {.name = "extraction, traces per record -1",
     .tool = Tool::Extract,
     .prepare = Source({.ns = 10, .tracesPerRecord = -1, .traces = 4}),
     .typed = "",
     .shown = {ExtractDone},
     .outputSize = 3600},
    {.name = "extraction, traces per record 32767",
     .tool = Tool::Extract,
     .prepare = Source({.ns = 10, .tracesPerRecord = 32767, .traces = 4}),
     .typed = "1|1",
     .shown = {NotRegular, ExtractNotLoaded},
     .outputSize = NoOutput},
    {.name = "extraction, traces per record -32768",
     .tool = Tool::Extract,
     .prepare = Source({.ns = 10, .tracesPerRecord = -32768, .traces = 4}),
     .typed = "1|1",
     .shown = {NotRegular, ExtractNotLoaded},
     .outputSize = NoOutput},
    {.name = "extraction, 0 answered for traces per shot",
     .tool = Tool::Extract,
     .prepare = Source({.ns = 10, .tracesPerRecord = 0, .traces = 4}),
     .typed = "1|1",
     .shown = {DivisionByZero, ExtractNotLoaded},
     .outputSize = NoOutput,
     .answer = "0"},
    {.name = "extraction, 2147483647 answered for traces per shot",
     .tool = Tool::Extract,
     .prepare = Source({.ns = 10, .tracesPerRecord = 0, .traces = 4}),
     .typed = "1|1",
     .shown = {NotRegular, ExtractNotLoaded},
     .outputSize = NoOutput,
     .answer = "2147483647"},
    {.name = "extraction, shot numbers at the 32-bit edges",
     .tool = Tool::Extract,
     .prepare = Source({.ns = 10,
                        .tracesPerRecord = 2,
                        .traces = 4,
                        .ffid = [](int32_t t) { return t < 2 ? INT32_MIN : INT32_MAX; }}),
     .typed = "1|2",
     .shown = {ExtractDone},
     .outputSize = RegularFirstShot},

    // Typed texts at the 32-bit edges.
    {.name = "cut, 2147483647 typed",
     .tool = Tool::Cut,
     .prepare = Source(),
     .typed = "2147483647",
     .shown = {CutRefused},
     .outputSize = NoOutput},
    {.name = "cut, -2147483648 typed",
     .tool = Tool::Cut,
     .prepare = Source(),
     .typed = "-2147483648",
     .shown = {CutRefused},
     .outputSize = NoOutput},
    {.name = "cut, 2147483648 typed",
     .tool = Tool::Cut,
     .prepare = Source(),
     .typed = "2147483648",
     .shown = {NoInteger("2147483648")},
     .outputSize = NoOutput},
    {.name = "cut, $FFFFFFFF typed",
     .tool = Tool::Cut,
     .prepare = Source(),
     .typed = "$FFFFFFFF",
     .shown = {CutRefused},
     .outputSize = NoOutput},
    {.name = "resampling, -2147483648 typed",
     .tool = Tool::Resample,
     .prepare = Source(),
     .typed = "-2147483648",
     .shown = {ResampleRefused},
     .outputSize = NoOutput},
    {.name = "resampling, 4294967296 typed",
     .tool = Tool::Resample,
     .prepare = Source(),
     .typed = "4294967296",
     .shown = {NoInteger("4294967296")},
     .outputSize = NoOutput},
    {.name = "extraction, 2147483647 typed",
     .tool = Tool::Extract,
     .prepare = Source(),
     .typed = "2147483647|2147483647",
     .shown = {OutsideTheShot(1, 2)},
     .outputSize = 3600},
    {.name = "extraction, -2147483648 typed",
     .tool = Tool::Extract,
     .prepare = Source(),
     .typed = "-2147483648|1",
     .shown = {OutsideTheShot(1, 2)},
     .outputSize = 3600},
    {.name = "extraction, a trailing blank typed",
     .tool = Tool::Extract,
     .prepare = Source(),
     .typed = "1 |2",
     .shown = {NoInteger("1 ")},
     .outputSize = 0},

    // Folders, FIFOs, devices and links where a file belongs. Nothing opens but a regular file,
    // and opening never blocks.
    {.name = "cut, a folder as source",
     .tool = Tool::Cut,
     .prepare = And(Folder("folder.sgy"), [](Files& f) { f.source = f.dir.File("folder.sgy"); }),
     .typed = "5",
     .shown = {NoSource, NoSource},
     .outputSize = NoOutput},
    {.name = "cut, a FIFO as source",
     .tool = Tool::Cut,
     .prepare = And(Fifo("fifo.sgy"), [](Files& f) { f.source = f.dir.File("fifo.sgy"); }),
     .typed = "5",
     .shown = {NoSource, NoSource},
     .outputSize = NoOutput},
    {.name = "resampling, /dev/zero as source",
     .tool = Tool::Resample,
     .prepare = [](Files& f) { f.source = "/dev/zero"; },
     .typed = "2000",
     .shown = {NoSource, NoSource},
     .outputSize = NoOutput},
    {.name = "extraction, a folder as source",
     .tool = Tool::Extract,
     .prepare = And(Folder("folder.sgy"), [](Files& f) { f.source = f.dir.File("folder.sgy"); }),
     .typed = "1|2",
     .shown = {ExtractNoSource, ExtractNoSource},
     .outputSize = NoOutput},
    {.name = "cut, a folder as output",
     .tool = Tool::Cut,
     .prepare = And(Source(), Folder("out.sgy")),
     .typed = "5",
     .shown = {NoOutputFile},
     .outputSize = NoOutput},
    {.name = "cut, a FIFO as output",
     .tool = Tool::Cut,
     .prepare = And(Source(), Fifo("out.sgy")),
     .typed = "5",
     .shown = {NoOutputFile},
     .outputSize = NoOutput},
    {.name = "resampling, a link to /dev/null as output",
     .tool = Tool::Resample,
     .prepare = And(Source(), Link("out.sgy", "/dev/null")),
     .typed = "2000",
     .shown = {NoOutputFile},
     .outputSize = NoOutput},
    {.name = "extraction, a FIFO as output",
     .tool = Tool::Extract,
     .prepare = And(Source(), Fifo("out.sgy")),
     .typed = "1|2",
     .shown = {ExtractExists, ExtractNoOutput},
     .outputSize = NoOutput},
    {.name = "cut, a link to the source as output",
     .tool = Tool::Cut,
     .prepare = And(Source(), Link("out.sgy", "in.sgy")),
     .typed = "5",
     .shown = {NoOutputFile},
     .outputSize = NoOutput},
    {.name = "resampling, the source by another path as output",
     .tool = Tool::Resample,
     .prepare = And(Source(), [](Files& f) { f.output = f.dir.File("./in.sgy"); }),
     .typed = "2000",
     .shown = {NoOutputFile},
     .outputSize = NoOutput},
    {.name = "extraction, a hard link to the source as output",
     .tool = Tool::Extract,
     .prepare =
         And(Source(), [](Files& f) { fs::create_hard_link(f.source, f.dir.File("out.sgy")); }),
     .typed = "1|2",
     .shown = {ExtractExists, ExtractNoOutput},
     .outputSize = NoOutput},
    {.name = "extraction, a link as source",
     .tool = Tool::Extract,
     .prepare = And(SourceAt("real.sgy"), And(Link("in.sgy", "real.sgy"),
                                              [](Files& f) { f.source = f.dir.File("in.sgy"); })),
     .typed = "1|2",
     .shown = {ExtractDone},
     .outputSize = RegularFirstShot},
    {.name = "cut, an output in a missing folder",
     .tool = Tool::Cut,
     .prepare = And(Source(), OutputAt("no/such/out.sgy")),
     .typed = "5",
     .shown = {NoOutputFile},
     .outputSize = NoOutput},

    // Unreadable and read-only places, played as an unprivileged user.
    {.name = "cut, an unreadable source",
     .tool = Tool::Cut,
     .prepare = And(Source(), Mode("in.sgy", fs::perms::owner_write)),
     .typed = "5",
     .shown = {NoSource, NoSource},
     .outputSize = NoOutput,
     .unprivileged = true},
    {.name = "resampling, an output in a read-only folder",
     .tool = Tool::Resample,
     .prepare =
         And(Source(), And(Folder("ro"), And(Mode("ro", fs::perms(0555)), OutputAt("ro/out.sgy")))),
     .typed = "2000",
     .shown = {NoOutputFile},
     .outputSize = NoOutput,
     .unprivileged = true},
    {.name = "extraction, a read-only output",
     .tool = Tool::Extract,
     .prepare = And(Source(), And(Bytes("out.sgy", {1, 2, 3}), Mode("out.sgy", fs::perms(0444)))),
     .typed = "1|2",
     .shown = {ExtractExists, ExtractNoOutput},
     .outputSize = NoOutput,
     .unprivileged = true},

    // A size-limited output: no partial result under the chosen name or any other.
    {.name = "cut, a file size limit",
     .tool = Tool::Cut,
     .prepare = Source(Large),
     .typed = "1000",
     .shown = {WriteFailed},
     .outputSize = NoOutput,
     .fileSizeLimit = 10000},
    {.name = "resampling, a file size limit on a link",
     .tool = Tool::Resample,
     .prepare =
         And(Source(Large), And(Bytes("target.sgy", {1, 2, 3}), Link("out.sgy", "target.sgy"))),
     .typed = "1000",
     .shown = {WriteFailed},
     .outputSize = NoOutput,
     .fileSizeLimit = 10000},
    {.name = "extraction, a file size limit on a second hard link",
     .tool = Tool::Extract,
     .prepare = And(Source(Large), And(Bytes("out.sgy", {1, 2, 3}),
                                       [](Files& f) {
                                           // Both names share one file, so deleting out.sgy alone
                                           // would leave the written part readable under
                                           // second.sgy.
                                           fs::create_hard_link(f.dir.File("out.sgy"),
                                                                f.dir.File("second.sgy"));
                                       })),
     .typed = "1|10",
     .shown = {ExtractExists, WriteFailed},
     .outputSize = NoOutput,
     .fileSizeLimit = 10000},

    // Path texts.
    {.name = "cut, blanks in the paths",
     .tool = Tool::Cut,
     .prepare = And(Folder("my data"),
                    And(SourceAt("my data/in put.sgy"), OutputAt("my data/out put.sgy"))),
     .typed = "5",
     .shown = {CutDone},
     .outputSize = RegularHalved},
    {.name = "resampling, quotes in the paths",
     .tool = Tool::Resample,
     .prepare = And(SourceAt("it's \"in\".sgy"), OutputAt("\"out\" 'x'.sgy")),
     .typed = "2000",
     .shown = {ResampleDone},
     .outputSize = RegularHalved},
    {.name = "extraction, Chinese paths",
     .tool = Tool::Extract,
     .prepare = And(Folder("数据"), And(SourceAt("数据/炮集 一.sgy"), OutputAt("数据/抽取.sgy"))),
     .typed = "1|2",
     .shown = {ExtractDone},
     .outputSize = RegularFirstShot},
    {.name = "cut, a 4000-character path",
     .tool = Tool::Cut,
     .prepare =
         And(Source(), [](Files& f) { f.output = DeepFolder(f.dir, 4000 - 8) + "/out.sgy"; }),
     .typed = "5",
     .shown = {CutDone},
     .outputSize = RegularHalved},
    {.name = "cut, a name longer than a folder entry",
     .tool = Tool::Cut,
     .prepare = And(Source(), OutputAt(std::string(300, 'o') + ".sgy")),
     .typed = "5",
     .shown = {NoOutputFile},
     .outputSize = NoOutput},
    {.name = "resampling, a .segy source and a .dat output",
     .tool = Tool::Resample,
     .prepare = And(SourceAt("in.segy"), OutputAt("out.dat")),
     .typed = "2000",
     .shown = {ResampleDone},
     .outputSize = RegularHalved},

    // Sources that change between their choice and OK: the header is the one read at the
    // browse, and the run goes by the file as it is at OK.
    {.name = "cut, the source removed",
     .tool = Tool::Cut,
     .prepare = Source(),
     .typed = "5",
     .shown = {NoSource},
     .outputSize = NoOutput,
     .beforeDialog =
         [](Files& f, int dialog) {
             // Dialog 0 chooses the source and dialog 1 the output, so the header has already been
             // read when the file disappears.
             if (dialog == 1)
                 fs::remove(f.source);
         }},
    {.name = "cut, the source become a folder",
     .tool = Tool::Cut,
     .prepare = Source(),
     .typed = "5",
     .shown = {NoSource},
     .outputSize = NoOutput,
     .beforeDialog =
         [](Files& f, int dialog) {
             // The same moment as above: the source has been accepted, the output not yet chosen.
             if (dialog == 1) {
                 // The file has to go first, because a folder cannot be created under a name in
                 // use.
                 fs::remove(f.source);
                 fs::create_directory(f.source);
             }
         }},
    {.name = "resampling, the source grown by a byte",
     .tool = Tool::Resample,
     .prepare = Source(),
     .typed = "2000",
     .shown = {NotStandard},
     .outputSize = 0,
     .beforeDialog =
         [](Files& f, int dialog) {
             // 4721 bytes leave 1121 past the headers, one more than four traces of 280. The
             // output is open by the time this is noticed, hence the expected size of 0.
             if (dialog == 1)
                 fs::resize_file(f.source, RegularLength + 1);
         }},
    {.name = "extraction, the source grown by a trace",
     .tool = Tool::Extract,
     .prepare = Source(),
     .typed = "1|2",
     .shown = {ExtractNotLoaded},
     .outputSize = NoOutput,
     .beforeDialog =
         [](Files& f, int dialog) {
             // Five whole traces still pass the division by 280, so the size test alone would not
             // refuse this file; it differs from what was loaded at the browse.
             if (dialog == 1)
                 fs::resize_file(f.source, RegularLength + 280);
         }},

    // A trace count that does not fit 32 bits: (2^32 + 1) and 2^31 traces of 240 bytes.
    {.name = "cut, 2^32 + 1 traces",
     .tool = Tool::Cut,
     .prepare = Sparse((1ll << 32) + 1),
     .typed = "0",
     .shown = {NotStandard},
     .outputSize = 0},
    {.name = "resampling, 2^32 + 1 traces",
     .tool = Tool::Resample,
     .prepare = Sparse((1ll << 32) + 1),
     .typed = "1000",
     .shown = {NotStandard},
     .outputSize = 0},
    {.name = "extraction, 2^32 + 1 traces",
     .tool = Tool::Extract,
     .prepare = Sparse((1ll << 32) + 1),
     .typed = "1|1",
     .shown = {NotStandard, ExtractNotLoaded},
     .outputSize = NoOutput},
    {.name = "cut, 2^31 traces",
     .tool = Tool::Cut,
     .prepare = Sparse(1ll << 31),
     .typed = "0",
     .shown = {NotStandard},
     .outputSize = 0},
    {.name = "resampling, 2^31 traces",
     .tool = Tool::Resample,
     .prepare = Sparse(1ll << 31),
     .typed = "1000",
     .shown = {NotStandard},
     .outputSize = 0},
    {.name = "extraction, 2^31 traces",
     .tool = Tool::Extract,
     .prepare = Sparse(1ll << 31),
     .typed = "1|1",
     .shown = {NotStandard, ExtractNotLoaded},
     .outputSize = NoOutput},
    // A shot table too large to hold: refused before any row is made.
    {.name = "extraction, 2^31 - 1 shots",
     .tool = Tool::Extract,
     .prepare = Sparse((1ll << 31) - 1),
     .typed = "1|1",
     .shown = {"这个数据的炮数超过1000000,无法列出!", ExtractNotLoaded},
     .outputSize = NoOutput},
};

} // namespace

// One test for the whole table: a fatal failure inside Check leaves that case only, and the loop
// goes on with the next. The trace set in Check puts the case's name on its failures.
TEST(HostileInput, EndsWithAClearMessageAndLeavesNoPartialOutput) {
    for (const Hostile& c : Cases)
        Check(c);
}
