// The loadable module as the host sees it: its export table, its form variables and its entry
// function.

#include "module/EntryPoint.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// The names of the module's dynamic symbols that it defines itself.
std::set<std::string> DefinedDynamicSymbols(const std::string& path) {
    std::set<std::string> names;
    std::string command = "nm -D --defined-only " + path;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    char line[512];
    while (pipe && std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        text.erase(text.find_last_not_of("\n") + 1);
        names.insert(text.substr(text.find_last_of(' ') + 1));
    }
    if (pipe)
        ::pclose(pipe);
    return names;
}

} // namespace

TEST(Module, ExportsExactlyItsToolsAndFormVariables) {
    const std::set<std::string> expected = {"DllEntryPoint", "ExtractData",     "ReSample",
                                            "DataCut",       "_FrmDataExtract", "_FrmReSample",
                                            "_FrmDataCut",   "_FrmFFT",         "_FrmBpFilt"};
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
