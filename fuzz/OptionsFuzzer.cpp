// The command line: any arguments are parsed or refused with a usage error, and what is accepted is
// within the ranges the game relies on.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SettingsKey.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Arguments are separated by NUL bytes, as the kernel hands them over.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) args.emplace_back();
        else args.back() += static_cast<char>(data[i]);
    }
    app::Options options;
    try {
        options = app::parseOptions(args);
    } catch (const app::UsageError&) {
        return 0;
    }
    fuzz::check(!options.frames || *options.frames >= 0, "frames are 0 or more");
    fuzz::check(options.dt > 0.0 && options.dt <= 1.0, "the frame time is above 0 and at most a second");
    // The virtual clock counts microseconds and may run INT_MAX frames of up to a second each.
    fuzz::check(options.clockMs >= 0 && options.clockMs <= (INT64_MAX - 2147483647LL * 1000000) / 1000,
                "the clock cannot overflow");
    fuzz::check(!(options.store && options.freshStore), "one store");
    fuzz::check(!options.store || !options.store->empty(), "a store path is not empty");
    fuzz::check(!options.input || !options.input->empty(), "an input path is not empty");
    engine::MemorySettingsStore store;
    for (const auto& [key, value] : options.sets) {
        fuzz::check(engine::isValidSettingsKey(key), "--set keys are store keys");
        store.set(key, value);
    }
    return 0;
}
