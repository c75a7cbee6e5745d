#pragma once

#include <cstdint>

extern "C" {

// Reason codes of the entry function.
enum : uint32_t {
    DLL_PROCESS_DETACH = 0,
    DLL_PROCESS_ATTACH = 1,
    DLL_THREAD_ATTACH = 2,
    DLL_THREAD_DETACH = 3,
};

// Reports success for every reason and does nothing else.
int DllEntryPoint(void* instance, uint32_t reason, void* reserved);
}
