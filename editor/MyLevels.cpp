/*
 * Keeps a decoded list of the player's levels in step with the entry store. The store is the
 * source: save and remove change it first and then call read, which rebuilds the whole list, so a
 * refused change throws before the list is touched.
 */
#include "editor/MyLevels.h"

#include <cstdio>
#include <set>

#include "editor/SharedCode.h"
#include "engine/Log.h"

namespace editor {

MyLevels::MyLevels(engine::EntryStore& store) : store_(store) { read(); }

void MyLevels::read() {
    levels_.clear();
    for (const engine::Entry& entry : store_.entries()) {
        try {
            levels_.push_back({entry.name, levels::decodeMap(trimmed(entry.text))});
        } catch (const levels::MapCodeError& e) {
            // The list is read again at every save and on the screen's every change: once a run is enough.
            static std::set<std::string> told;
            // The key joins name and text, so an entry whose text has changed since its warning is
            // told again.
            if (told.insert(entry.name + '\n' + entry.text).second)
                engine::logWarning("my level \"" + entry.name + "\" is left out: " + e.what());
        }
    }
}

// The pointer leads into levels_, which read rebuilds: don't hold it across save or remove.
const MyLevel* MyLevels::find(std::string_view entry) const {
    for (const MyLevel& level : levels_)
        if (level.entry == entry) return &level;
    return nullptr;
}

std::string MyLevels::newEntryName() const {
    // Zero-padded, so that the store's order by name is the order the levels were first saved in.
    for (unsigned n = 1; n <= 9999; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "level-%04u", n);
        if (!store_.has(name)) return name;
    }
    throw MyLevelsError("there is no name left for another level");
}

std::string MyLevels::save(const levels::MapDesign& design, std::string_view entry) {
    std::string code;
    try {
        // Encoding comes first, so a design without a code fails before anything is written.
        code = levels::encodeMap(design);
    } catch (const levels::MapCodeError& e) {
        throw MyLevelsError(std::string("the level cannot be saved: ") + e.what());
    }
    // Counts the store's entries, not levels_, so entries left out as bad codes take a place too.
    // Saving over an existing entry skips the limit.
    if (entry.empty() && store_.entries().size() >= store_.limits().maxEntries)
        throw MyLevelsError("My levels holds " + std::to_string(store_.limits().maxEntries) +
                            " levels, the most it keeps: delete one first");
    const std::string name = entry.empty() ? newEntryName() : std::string(entry);
    if (auto problem = store_.write(name, code + "\n")) throw MyLevelsError("the level is not saved: " + *problem);
    read();
    return name;
}

void MyLevels::remove(std::string_view entry) {
    if (auto problem = store_.remove(entry)) throw MyLevelsError("the level is not removed: " + *problem);
    read();
}

}  // namespace editor
