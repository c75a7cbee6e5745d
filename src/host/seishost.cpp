// seishost: the stand-in host program. Loads the module, calls one of its tools and returns.

#include "host/HostFileError.h"
#include "host/HostTraces.h"
#include "rtl/WindowSystem.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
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

void PrintUsage(std::FILE* to) {
    std::fprintf(to, "usage: seishost [--module PATH] [--script FILE] TOOL\n"
                     "  TOOL: extract | resample | cut | fft FILE.sgy\n"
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

} // namespace

int main(int argc, char** argv) {
    std::string module, script, tool, file;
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
