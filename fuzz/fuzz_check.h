#pragma once
// FUZZ_CHECK: an invariant of a loader's result. A broken one aborts, which libFuzzer and the
// corpus runner both report as a fault, with the input that caused it.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond, what)                                                                   \
    do {                                                                                         \
        if (!(cond)) {                                                                           \
            std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, #cond, what); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)
