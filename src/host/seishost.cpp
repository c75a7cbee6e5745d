// seishost: the stand-in host program. Loads the module, calls one of its tools and returns.

#include "host/HostFileError.h"
#include "host/HostTraces.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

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

// The spectrum takes every trace of one SEG-Y file, which the host keeps until the call returns.
constexpr ToolWord SpectrumTool = {"fft", "FunFFT"};

int Usage(const char* why) {
    std::fprintf(stderr,
                 "seishost: %s\n"
                 "usage: seishost [--module PATH] [--script FILE] TOOL\n"
                 "  TOOL: extract | resample | cut | fft FILE.sgy\n"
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

} // namespace

int main(int argc, char** argv) {
    std::string module, script, tool, file;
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
        } else if (tool == SpectrumTool.word && file.empty()) {
            file = arg;
        } else {
            return Usage(("unexpected argument " + std::string(arg)).c_str());
        }
    }
    if (tool.empty())
        return Usage("no tool named");
    const ToolWord* found = nullptr;
    for (const ToolWord& t : FileTools)
        if (t.word == tool)
            found = &t;
    if (tool == SpectrumTool.word) {
        if (file.empty())
            return Usage("fft needs the SEG-Y file whose traces it shows");
        found = &SpectrumTool;
    }
    if (!found)
        return Usage(("unknown tool " + tool).c_str());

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

    std::optional<host::HostTraces> traces;
    if (!file.empty()) {
        try {
            traces.emplace(host::HostTraces::Read(file));
        } catch (const host::HostFileError& error) {
            std::fprintf(stderr, "seishost: %s\n", error.what());
            return 1;
        }
    }

    if (module.empty())
        module = ModuleBesideProgram();
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "seishost: cannot load module: %s\n", ::dlerror());
        return 1;
    }
    void* exported = ::dlsym(handle, found->exportName);
    if (!exported) {
        std::fprintf(stderr, "seishost: the module has no export %s\n", found->exportName);
        return 1;
    }
    if (traces)
        reinterpret_cast<void (*)(float**, int32_t, int32_t, float)>(exported)(
            traces->Traces(), traces->ChCount(), traces->DotCount(), traces->SampleDt());
    else
        reinterpret_cast<void (*)()>(exported)();
    // 0 when the dialog ran, 1 when it could not, 2 when the script did not fit it; the module
    // has written why.
    auto lastCallStatus = reinterpret_cast<int (*)()>(::dlsym(handle, "LastCallStatus"));
    const int status = lastCallStatus ? lastCallStatus() : 0;
    ::dlclose(handle);
    return status;
}
