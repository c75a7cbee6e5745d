// seishost: the stand-in host program. Loads the module, calls one of its tools and returns.

#include "host/HostFileError.h"
#include "host/HostTraceWriter.h"
#include "host/HostTraces.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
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

// The trace tools take the traces of the SEG-Y file named first, which the host reads for them;
// a tool that rewrites the traces names a second file, which the host writes them to afterwards.
struct TraceToolWord {
    std::string_view word;
    const char* exportName;
    size_t fileCount;
    const char* files; // as the usage names them
};

constexpr TraceToolWord TraceTools[] = {
    {"filter", "BandFilt", 2, "IN.sgy OUT.sgy"},
};

// The trace tools' export: the traces, their count, the samples per trace, the sample interval.
using TraceExport = void (*)(float**, int32_t, int32_t, float);

int Usage(const char* why) {
    std::fprintf(stderr,
                 "seishost: %s\n"
                 "usage: seishost [--module PATH] [--script FILE] TOOL [FILE...]\n"
                 "  TOOL: extract | resample | cut   (their dialogs open the files)\n"
                 "        filter IN.sgy OUT.sgy      band-pass filter IN's traces and write them\n"
                 "                                   to OUT as IEEE floats, once the dialog has\n"
                 "                                   closed (after 取消 too, unchanged); nothing\n"
                 "                                   is written when the dialog could not run\n"
                 "  --module PATH  the module to load (default: seistools.so beside seishost)\n"
                 "  --script FILE  play FILE through the scripted user interface instead of\n"
                 "                 opening the dialog's window\n",
                 why);
    return 2;
}

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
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

// The output is checked before the dialog opens, so that a user never does the work only to
// have it refused. A dialog that ran has left the traces rewritten or, closed without its OK,
// as they were; the host cannot tell which, and writing either loses nothing. A dialog that
// could not run, or whose script did not fit it, has decided nothing, and nothing is written.
int CallOnFiles(void* module, TraceExport run, const std::vector<std::string>& files) {
    host::HostTraces traces = host::HostTraces::Read(files[0]);
    const bool writes = files.size() > 1;
    if (writes)
        host::CheckHostOutput(traces, files[1]);
    run(traces.Traces(), traces.ChCount(), traces.DotCount(), traces.SampleDt());
    const int status = LastCallStatus(module);
    if (status == 0 && writes)
        host::WriteHostTraces(traces, files[1]);
    return status;
}

int RunTraceTool(void* module, const TraceToolWord& tool, const std::vector<std::string>& files) {
    auto run = reinterpret_cast<TraceExport>(Export(module, tool.exportName));
    if (!run)
        return 1;
    try {
        return CallOnFiles(module, run, files);
    } catch (const host::HostFileError& e) {
        std::fprintf(stderr, "seishost: %s\n", e.what());
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "seishost: %s: not enough memory for its traces\n", files[0].c_str());
    }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string module, script, tool;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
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

    if (!script.empty()) {
        if (::access(script.c_str(), R_OK) != 0) {
            std::fprintf(stderr, "seishost: cannot read script %s\n", script.c_str());
            return 1;
        }
        ::setenv("SEISTOOLS_UI_SCRIPT", script.c_str(), 1);
    }
    if (!Set("SEISTOOLS_UI_SCRIPT") && !Set("QT_QPA_PLATFORM") && !Set("DISPLAY") &&
        !Set("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "seishost: no display to open the dialog on; set DISPLAY, or run "
                             "the dialog from a script with --script FILE\n");
        return 1;
    }

    if (module.empty())
        module = ModuleBesideProgram();
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "seishost: cannot load module: %s\n", ::dlerror());
        return 1;
    }
    const int status =
        traceTool ? RunTraceTool(handle, *traceTool, files) : RunFileTool(handle, *fileTool);
    ::dlclose(handle);
    return status;
}
