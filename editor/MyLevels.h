#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EntryStore.h"
#include "levels/MapCode.h"

namespace editor {

/// How many of their own levels a player keeps, and the most bytes one may take (a map code and a line
/// end, with room to spare).
inline constexpr engine::EntryLimits kMyLevelLimits{100, 1024};

/// Why a level could not be saved or removed, in one sentence for the player.
class MyLevelsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One of the player's own levels: the entry it is kept under and the map it holds.
struct MyLevel {
    std::string entry;
    levels::MapDesign design;
};

/// The player's own levels, each an entry of the engine's entry store holding the level's map code (which
/// carries its name). Every entry is checked as a code from outside would be (decodeMap), on its own: one
/// that is not a good code is left out with a warning naming it (once a run), and the others are kept.
class MyLevels {
public:
    /// Reads every level of `store`, which must outlive the list.
    explicit MyLevels(engine::EntryStore& store);

    /// The levels that read back as good codes, in the order they were first saved.
    const std::vector<MyLevel>& levels() const { return levels_; }
    /// The level kept under `entry`, if there is a good one.
    const MyLevel* find(std::string_view entry) const;

    /// Saves `design` under `entry`, or as a new level when `entry` is empty; returns the entry it is kept
    /// under. Throws MyLevelsError when it cannot (a design with no code, a full list, a failed write),
    /// leaving the list and what is kept as they were.
    std::string save(const levels::MapDesign& design, std::string_view entry = {});
    /// Removes the level kept under `entry`. Throws MyLevelsError when the store cannot.
    void remove(std::string_view entry);

private:
    void read();
    std::string newEntryName() const;

    engine::EntryStore& store_;
    std::vector<MyLevel> levels_;
};

}  // namespace editor
