#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "levels/LevelMaps.h"
#include "levels/MapRules.h"

namespace levels {

/// A map with what it needs to be played and shared: its cells, its look and its name.
struct MapDesign {
    LevelMap cells{};
    /// The look: which run of levels lends its tile set, background and music (0 .. kMapStyles - 1).
    int style = 0;
    std::string name;
};

/// The runs of levels, each with its tile set, background and music: a map is played in the level scene
/// of its run's first level (tools/make_level_scenes.py lays the runs out).
inline constexpr int kMapStyles = 5;
inline constexpr int kStyleFirstLevel[kMapStyles] = {1, 10, 18, 25, 36};
/// The run that level n (1..kMapCount) belongs to.
int styleOfLevel(int n);
/// "Level_<first level of the run>".
std::string styleScene(int style);

/// Where the hero starts in the level scene of `style` (the start of its run's first level): a map of that
/// look starts him there, as a code holds no start of its own.
MapCell styleStart(int style);
/// The rules a design keeps (mapFaults with `exits` exits), the hero's start in its look among them. A
/// built-in map keeps its own start instead, so its look's start is not asked of it.
std::vector<MapFault> designFaults(const MapDesign& design, int exits = 1);

/// At most this many characters in a name: letters, digits, space and - _ .
inline constexpr std::size_t kMaxMapNameLength = 24;
/// Whether a code can hold this name: at most kMaxMapNameLength of those characters.
bool isMapName(std::string_view name);
/// No code is longer: a decoder refuses a longer text before it reads it.
inline constexpr std::size_t kMaxMapCodeLength = 400;

/// Why a text is no map code, in one sentence.
class MapCodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The code of a design: a version character, then base64url (no padding) of the style, the name, the
/// cells and a CRC-32 of everything before it. Throws MapCodeError for a design the decoder would refuse
/// (a bad name or style, or cells that break designFaults' rules).
std::string encodeMap(const MapDesign& design, int exits = 1);

/// The design a code holds. Checks, in this order: the length, the characters, the version, the checksum,
/// the layout of the data, every cell code and designFaults' rules (`exits` exit codes). Throws MapCodeError.
MapDesign decodeMap(std::string_view code, int exits = 1);

/// The text of a payload as encodeMap makes it: the version character, the payload and its checksum in
/// base64url. The decoder's checks after the checksum are tested through it.
std::string sealMapCode(const std::string& payload);

/// Built-in map n (1..kMapCount) as a design, named "Level N", in the look of its run.
MapDesign builtInDesign(int n);

}  // namespace levels
