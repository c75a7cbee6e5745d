#include "module/EntryPoint.h"

#include <dlfcn.h>

extern "C" int DllEntryPoint(void*, uint32_t, void*) {
    return 1;
}

namespace {

// The module's own instance: the base address at which it was loaded.
void* Instance() {
    Dl_info info{};
    return ::dladdr(reinterpret_cast<void*>(&Instance), &info) ? info.dli_fbase : nullptr;
}

// Loading and unloading call the entry function, as the platform's start-up does.
__attribute__((constructor)) void OnLoad() {
    DllEntryPoint(Instance(), DLL_PROCESS_ATTACH, nullptr);
}
__attribute__((destructor)) void OnUnload() {
    DllEntryPoint(Instance(), DLL_PROCESS_DETACH, nullptr);
}

} // namespace
