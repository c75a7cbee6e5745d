// seishost: the stand-in host program. Loads the module, calls one of its tools and returns.

#include "host/HostFileError.h"
#include "host/HostTraceWriter.h"
#include "host/HostTraces.h"
#include "rtl/WindowSystem.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <new>
#include <optional>
#include <pwd.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct ToolWord {
    std::string_view word;
    const char* exportName;
};

// The file tools take no arguments.
constexpr ToolWord FileTools[] = {
    {"extract", "ExtractData"},
    {"resample", "ReSample"},
    {"cut", "DataCut"},
};

// The trace tools take the traces of the SEG-Y file named first, which the host reads for them
// and keeps until the call returns; a tool that rewrites the traces names a second file, which
// the host writes them to afterwards.
struct TraceToolWord {
    std::string_view word;
    const char* exportName;
    size_t fileCount;
    const char* files; // as the usage names them
};

constexpr TraceToolWord TraceTools[] = {
    {"fft", "FunFFT", 1, "FILE.sgy"},
    {"filter", "BandFilt", 2, "IN.sgy OUT.sgy"},
};

// The trace tools' export: the traces, their count, the samples per trace, the sample interval.
using TraceExport = void (*)(float**, int32_t, int32_t, float);

void PrintUsage(std::FILE* to) {
    std::fprintf(to,
                 "usage: seishost [--module PATH] [--script FILE] TOOL [FILE...]\n"
                 "  TOOL: extract | resample | cut   (their dialogs open the files)\n"
                 "        fft FILE.sgy               the spectrum of FILE's traces\n"
                 "        filter IN.sgy OUT.sgy      band-pass filter IN's traces and write them\n"
                 "                                   to OUT as IEEE floats, once the dialog has\n"
                 "                                   closed (after 取消 too, unchanged); nothing\n"
                 "                                   is written when the dialog could not run\n"
                 "  --module PATH  the module to load (default: seistools.so beside seishost)\n"
                 "  --script FILE  play FILE through the scripted user interface instead of\n"
                 "                 opening the dialog's window\n"
                 "  -h, --help     print this and exit\n");
}

int Usage(const char* why) {
    std::fprintf(stderr, "seishost: %s\n", why);
    PrintUsage(stderr);
    return 2;
}

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Why the dialog's window cannot be shown here, asked before the module is loaded: Qt would end
// the process on a display it cannot reach, and a window drawn offscreen waits for a user who
// can never see it.
std::optional<std::string> DisplayRefusal(const rtl::WindowSystemCheck& windowSystem) {
    const std::string advice = "; set DISPLAY to a running X server, or run the dialog from a "
                               "script with --script FILE";
    const std::string platform = rtl::QtPlatformToUse();
    if (rtl::PlatformShowsNoWindow(platform))
        return "QT_QPA_PLATFORM=" + platform +
               " shows no window that anyone could answer; unset it" + advice;
    if (windowSystem.Problem())
        return *windowSystem.Problem() + advice;
    return std::nullopt;
}

// Qt wants a runtime folder of the user's own and warns on every run when XDG_RUNTIME_DIR does
// not name one, then takes TMPDIR/runtime-USER. seishost names that same folder for it, made
// private to the user if need be, so the run is as Qt would make it, without the warning. A
// folder of that name that is not the user's own private one is left to Qt's warning.
void NameRuntimeFolder() {
    if (Set("XDG_RUNTIME_DIR"))
        return;
    const passwd* user = ::getpwuid(::getuid());
    if (!user)
        return;
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("runtime-" + std::string(user->pw_name)))
            .string();
    ::mkdir(folder.c_str(), 0700);
    struct stat made {};
    if (::lstat(folder.c_str(), &made) != 0 || !S_ISDIR(made.st_mode) ||
        made.st_uid != ::getuid() || (made.st_mode & 0777) != 0700)
        return;
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

std::string ModuleBesideProgram() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / "seistools.so").string();
}

template <typename Word, size_t N> const Word* Find(const Word (&words)[N], std::string_view tool) {
    for (const Word& w : words)
        if (w.word == tool)
            return &w;
    return nullptr;
}

// Why the files named after the tool do not fit it; empty when they do.
std::string FilesRefusal(const std::string& tool, const TraceToolWord* traceTool,
                         const std::vector<std::string>& files) {
    const size_t wanted = traceTool ? traceTool->fileCount : 0;
    if (files.size() > wanted)
        return "unexpected argument " + files[wanted];
    if (files.size() < wanted)
        return tool + " takes " + traceTool->files;
    return {};
}

// Reads the source's traces and, for a tool that writes them out, checks the output, so that a
// user never does the dialog's work only to have the result refused.
std::optional<host::HostTraces> ReadTraces(const std::vector<std::string>& files) {
    try {
        host::HostTraces traces = host::HostTraces::Read(files[0]);
        if (files.size() > 1)
            host::CheckHostOutput(traces, files[1]);
        return traces;
    } catch (const host::HostFileError& e) {
        std::fprintf(stderr, "seishost: %s\n", e.what());
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "seishost: %s: not enough memory for its traces\n", files[0].c_str());
    }
    return std::nullopt;
}

void* Export(void* module, const char* name) {
    void* found = ::dlsym(module, name);
    if (!found)
        std::fprintf(stderr, "seishost: the module has no export %s\n", name);
    return found;
}

// 0 when the dialog ran, 1 when it could not, 2 when the script did not fit it; the module
// has written why.
int LastCallStatus(void* module) {
    auto lastCallStatus = reinterpret_cast<int (*)()>(::dlsym(module, "LastCallStatus"));
    return lastCallStatus ? lastCallStatus() : 0;
}

int RunFileTool(void* module, const ToolWord& tool) {
    auto run = reinterpret_cast<void (*)()>(Export(module, tool.exportName));
    if (!run)
        return 1;
    run();
    return LastCallStatus(module);
}

// A dialog that ran has left the traces rewritten or, closed without its OK, as they were; the
// host cannot tell which, and writing either loses nothing. A dialog that could not run, or whose
// script did not fit it, has decided nothing, and nothing is written.
int RunTraceTool(void* module, const TraceToolWord& tool, host::HostTraces& traces,
                 const std::vector<std::string>& files) {
    auto run = reinterpret_cast<TraceExport>(Export(module, tool.exportName));
    if (!run)
        return 1;
    run(traces.Traces(), traces.ChCount(), traces.DotCount(), traces.SampleDt());
    const int status = LastCallStatus(module);
    if (status != 0 || files.size() < 2)
        return status;
    try {
        host::WriteHostTraces(traces, files[1]);
        return 0;
    } catch (const host::HostFileError& e) {
        std::fprintf(stderr, "seishost: %s\n", e.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string module, script, tool;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintUsage(stdout);
            return 0;
        }
        if (arg == "--module" || arg == "--script") {
            if (i + 1 >= argc)
                return Usage(("missing value after " + std::string(arg)).c_str());
            (arg == "--module" ? module : script) = argv[++i];
        } else if (arg.starts_with("--")) {
            return Usage(("unknown option " + std::string(arg)).c_str());
        } else if (tool.empty()) {
            tool = arg;
        } else {
            files.emplace_back(arg);
        }
    }
    if (tool.empty())
        return Usage("no tool named");
    const ToolWord* fileTool = Find(FileTools, tool);
    const TraceToolWord* traceTool = Find(TraceTools, tool);
    if (!fileTool && !traceTool)
        return Usage(("unknown tool " + tool).c_str());
    if (std::string why = FilesRefusal(tool, traceTool, files); !why.empty())
        return Usage(why.c_str());

    // The module reads the script: one it cannot read is a script error (exit 2) like any other.
    if (!script.empty())
        ::setenv("SEISTOOLS_UI_SCRIPT", script.c_str(), 1);
    // Without a script the window system is looked at first, and the look's connection held
    // until seishost ends, so that the X server does not reset before the module connects.
    std::optional<rtl::WindowSystemCheck> windowSystem;
    if (!Set("SEISTOOLS_UI_SCRIPT")) {
        windowSystem.emplace();
        if (std::optional<std::string> refusal = DisplayRefusal(*windowSystem)) {
            std::fprintf(stderr, "seishost: %s\n", refusal->c_str());
            return 1;
        }
    }
    NameRuntimeFolder();

    std::optional<host::HostTraces> traces;
    if (traceTool && !(traces = ReadTraces(files)))
        return 1;

    if (module.empty())
        module = ModuleBesideProgram();
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "seishost: cannot load module: %s\n", ::dlerror());
        return 1;
    }
    const int status = traceTool ? RunTraceTool(handle, *traceTool, *traces, files)
                                 : RunFileTool(handle, *fileTool);
    ::dlclose(handle);
    return status;
}
