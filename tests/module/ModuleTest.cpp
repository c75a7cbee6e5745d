// The loadable module as the host sees it: its export table, its form variables and its entry
// function.

#include "TempDir.h"
#include "module/EntryPoint.h"
#include "tools/bandpass/BandPassFilter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The names of the module's dynamic symbols that it defines itself and that others can bind
// to. A local one (nm's lower-case types but the unique and weak ones) is no export: the
// linker leaves one in the table in unoptimised builds, where the version script made it local.
std::set<std::string> DefinedDynamicSymbols(const std::string& path) {
    std::set<std::string> names;
    std::string command = "nm -D --defined-only " + path;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    char line[512];
    while (pipe && std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        text.erase(text.find_last_not_of("\n") + 1);
        const size_t nameAt = text.find_last_of(' ');
        const char type = nameAt >= 1 ? text[nameAt - 1] : '?';
        if (std::islower(static_cast<unsigned char>(type)) && type != 'u' && type != 'v' &&
            type != 'w')
            continue;
        names.insert(text.substr(nameAt + 1));
    }
    if (pipe)
        ::pclose(pipe);
    return names;
}

} // namespace

TEST(Module, ExportsExactlyItsToolsFormVariablesAndCallStatus) {
    const std::set<std::string> expected = {"DllEntryPoint",   "ExtractData",  "ReSample",
                                            "DataCut",         "FunFFT",       "BandFilt",
                                            "_FrmDataExtract", "_FrmReSample", "_FrmDataCut",
                                            "_FrmFFT",         "_FrmBpFilt",   "LastCallStatus"};
    std::set<std::string> exported = DefinedDynamicSymbols(SEISTOOLS_MODULE_PATH);
    // The linker's own version node name may stand in the table as an absolute symbol.
    std::erase_if(exported, [](const std::string& name) { return name.starts_with("VERS"); });
    EXPECT_EQ(exported, expected);
}

TEST(Module, LoadsWithNullFormVariablesAndAnEntryThatAlwaysSucceeds) {
    void* module = ::dlopen(SEISTOOLS_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    for (const char* name :
         {"_FrmDataExtract", "_FrmReSample", "_FrmDataCut", "_FrmFFT", "_FrmBpFilt"}) {
        auto variable = static_cast<void**>(::dlsym(module, name));
        ASSERT_NE(variable, nullptr) << name;
        EXPECT_EQ(*variable, nullptr) << name;
    }
    auto entry = reinterpret_cast<decltype(&DllEntryPoint)>(::dlsym(module, "DllEntryPoint"));
    ASSERT_NE(entry, nullptr);
    for (uint32_t reason :
         {DLL_PROCESS_ATTACH, DLL_PROCESS_DETACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH})
        EXPECT_EQ(entry(module, reason, nullptr), 1) << reason;
    EXPECT_NE(::dlsym(module, "DataCut"), nullptr);
    ::dlclose(module);
}

TEST(Module, AnUnreachableDisplayIsReportedAndTheCallReturns) {
    // Qt would end the host on a display it cannot reach.
    ::unsetenv("QT_QPA_PLATFORM");
    ::unsetenv("SEISTOOLS_UI_SCRIPT");
    ::unsetenv("XDG_SESSION_TYPE");
    ::setenv("DISPLAY", ":31415", 1);
    void* module = ::dlopen(SEISTOOLS_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(module) << ::dlerror();
    auto dataCut = reinterpret_cast<void (*)()>(::dlsym(module, "DataCut"));
    ASSERT_TRUE(dataCut);
    ::testing::internal::CaptureStderr();
    dataCut();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("seistools: no X server answers at DISPLAY=:31415"), std::string::npos)
        << said;
    ::dlclose(module);
}

// The host's call as it comes through the loaded module: the arguments in the export's order,
// the user's side from the script that the environment names.
TEST(Module, BandFiltFiltersTheHostsTracesInPlace) {
    testsupport::TempDir dir;
    std::ofstream(dir.File("filter.script")) << "type EdtLowCut 10\ntype EdtHighCut 60\nclick OK\n";
    ::setenv("SEISTOOLS_UI_SCRIPT", dir.File("filter.script").c_str(), 1);
    ::setenv("SEISTOOLS_UI_TRANSCRIPT", dir.File("transcript").c_str(), 1);
    void* module = ::dlopen(SEISTOOLS_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    using BandFiltCall = void (*)(float**, int32_t, int32_t, float);
    auto bandFilt = reinterpret_cast<BandFiltCall>(::dlsym(module, "BandFilt"));
    ASSERT_NE(bandFilt, nullptr);

    constexpr int32_t chCount = 3, dotCount = 1000;
    std::vector<std::vector<float>> traces(chCount, std::vector<float>(dotCount));
    for (int32_t i = 0; i < chCount; ++i)
        for (int32_t k = 0; k < dotCount; ++k)
            traces[i][k] = float(std::sin(0.05 * (i + 1) * k));
    std::vector<std::vector<float>> want = traces;
    std::vector<float*> pointers, wantPointers;
    for (int32_t i = 0; i < chCount; ++i) {
        pointers.push_back(traces[i].data());
        wantPointers.push_back(want[i].data());
    }
    struct : tools::ProgressIndicator {
        int32_t position = 0;
        int32_t Position() const override { return position; }
        void SetPosition(int32_t p) override { position = p; }
        int32_t Max() const override { return 0; }
        void SetMax(int32_t) override {}
        void SetVisible(bool) override {}
    } progress;
    tools::BandPassFilter(wantPointers.data(), chCount, dotCount, 0.001f, 60, 10, progress, {});

    bandFilt(pointers.data(), chCount, dotCount, 0.001f);
    ::unsetenv("SEISTOOLS_UI_SCRIPT");
    ::unsetenv("SEISTOOLS_UI_TRANSCRIPT");
    ::dlclose(module);
    EXPECT_EQ(traces, want);
    std::stringstream transcript;
    transcript << std::ifstream(dir.File("transcript")).rdbuf();
    EXPECT_EQ(transcript.str(), "show \"带通滤波\"\nclosed 1\n");
}
