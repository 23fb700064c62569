#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

/// Stops the run (libFuzzer keeps the input as a crash) when a property the harness checks does not hold.
inline void check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", property);
    std::abort();
}

}  // namespace fuzz
