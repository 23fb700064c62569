// Content loading, then play: a scene file (mutated as JSON) over the game's real templates, animations,
// parts, sprites and sounds. Loading either refuses it with a ContentError or accepts it, and an accepted
// scene must then run its first frames without a crash, an abort in the physics or undefined behaviour.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/ContentError.h"
#include "engine/HeadlessSession.h"
#include "engine/Log.h"
#include "engine/MemorySettingsStore.h"
#include "fuzz/JsonMutator.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kFramesPlayed = 30;

struct NamedJson {
    std::string origin;
    json document;
};

/// The real content, read once; each input gets a fresh Content built from it plus the fuzzed scene.
struct Base {
    std::vector<std::string> sprites, clips;
    std::vector<NamedJson> animations, templates, parts;
    engine::BehaviourRegistry registry;
    std::vector<std::string> dictionary;

    Base() {
        app::registerGameBehaviours(registry);
        const fs::path root = HOPSHOT_CONTENT_DIR;
        for (const auto& entry : fs::directory_iterator(root / "sprites"))
            sprites.push_back(entry.path().stem().string());
        for (const auto& entry : fs::directory_iterator(root / "sounds")) clips.push_back(entry.path().stem().string());
        read(root / "animations", animations);
        read(root / "templates", templates);
        read(root / "parts", parts);
        read(root / "scenes", parts, false);
        dictionary.insert(dictionary.end(), sprites.begin(), sprites.end());
        dictionary.insert(dictionary.end(), clips.begin(), clips.end());
    }

    void read(const fs::path& folder, std::vector<NamedJson>& into, bool keep = true) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path());
            NamedJson file{entry.path().string(), json::parse(in)};
            fuzz::JsonMutator::collectStrings(file.document, dictionary);
            if (keep) into.push_back(std::move(file));
        }
    }

    void fill(engine::Content& content) const {
        for (const auto& name : sprites) content.addSprite(name);
        for (const auto& name : clips) content.addClip(name);
        for (const auto& file : animations) content.addAnimations(file.document, file.origin);
        for (const auto& file : templates) content.addTemplates(file.document, file.origin);
        for (const auto& file : parts)
            content.addPart(fs::path(file.origin).stem().string(), file.document, file.origin);
    }
};

const Base& base() {
    static const Base loaded;
    return loaded;
}

void quiet(const std::string&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink(quiet);
    base();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const fuzz::JsonMutator mutator(base().dictionary, fuzz::JsonMutator::readDictionary(HOPSHOT_CONTENT_DICT));
    return mutator.mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Content content;
    base().fill(content);
    try {
        // Read as the loader reads a file: malformed JSON, NUL bytes, overflowing numbers and deep nesting
        // are content errors naming it.
        const json document = engine::Content::parseJson({reinterpret_cast<const char*>(data), size}, "fuzz.json");
        content.addScenes(document, "fuzz.json");
        content.validate(base().registry);
    } catch (const engine::ContentError&) {
        return 0;
    }
    const std::vector<std::string> scenes = content.sceneNames();
    if (scenes.empty()) return 0;
    engine::MemorySettingsStore store;
    engine::HeadlessSession session(content, base().registry, store, {});
    session.start(scenes.front());
    for (int frame = 0; frame < kFramesPlayed; ++frame) session.runFrame();
    return 0;
}
