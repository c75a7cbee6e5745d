#pragma once
// A fault that a harness finds: it says what it found and aborts, so that libFuzzer keeps the
// input and a replay of it fails.

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void FuzzFail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

// `what` is built only when the check fails.
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FuzzFail(what);                                                                        \
    } while (0)
