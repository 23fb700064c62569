// The settings file: any bytes on disk are read without a crash; what was read is what the store holds
// and what it leaves in the file (reading the file again drops nothing and warns of nothing); and any
// sequence of writes reads back the same after reopening.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/FileSettingsStore.h"
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SettingsKey.h"
#include "fuzz/FuzzCheck.h"

namespace {

namespace fs = std::filesystem;

int warnings = 0;
void countWarning(const std::string&) { ++warnings; }

// A folder of our own for one input, in memory where the machine has one: saves fsync on every write.
// Made and removed by each input, so that no run leaves it behind.
struct Folder {
    fs::path path;
    Folder() {
        const fs::path parent = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        path = parent / ("hopshot-fuzz-settings-" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

std::string keyFrom(FuzzedDataProvider& data) {
    static const char kAlphabet[] = "abcXYZ019_";
    std::string key;
    const std::size_t length = data.ConsumeIntegralInRange<std::size_t>(1, 12);
    for (std::size_t i = 0; i < length; ++i)
        key += kAlphabet[data.ConsumeIntegralInRange<std::size_t>(0, sizeof kAlphabet - 2)];
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink(countWarning);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const Folder folder;
    const fs::path file = folder.path / "settings.txt";
    std::ofstream(file, std::ios::binary) << data.ConsumeRandomLengthString(4096);

    engine::FileSettingsStore store(file);
    const auto read = store.entries();
    for (const auto& [key, value] : read) fuzz::check(engine::isValidSettingsKey(key), "only valid keys are read");

    warnings = 0;
    const auto again = engine::FileSettingsStore(file).entries();
    fuzz::check(again == read, "the file left behind holds what was read");
    fuzz::check(warnings == 0, "the file left behind reads without a warning");

    // Write then read: every write survives reopening, the last value of a key winning.
    engine::MemorySettingsStore expected;
    for (const auto& [key, value] : read) expected.set(key, value);
    while (data.remaining_bytes() > 0) {
        const std::string key = keyFrom(data);
        const int value = data.ConsumeIntegral<int>();
        store.set(key, value);
        expected.set(key, value);
    }
    fuzz::check(store.entries() == expected.entries(), "the store holds every write");
    warnings = 0;
    fuzz::check(engine::FileSettingsStore(file).entries() == expected.entries(),
                "every write reads back after reopening");
    fuzz::check(warnings == 0, "a written file reads without a warning");
    return 0;
}
