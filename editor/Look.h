#pragma once

#include <map>
#include <string>

#include "engine/Vec2.h"

namespace engine {
class Content;
struct ObjectDef;
}  // namespace engine

namespace editor {

/// What a map looks like in one of its looks (levels::kMapStyles), read from the level scene that plays it:
/// its background, the templates its builder places for each field, where the level root stands and where
/// the hero starts.
struct Look {
    std::string background;                        ///< the background's sprite
    std::string floor;                             ///< the level root's sprite: the floor under the map
    std::map<std::string, std::string> templates;  ///< the builder's template fields, by field name
    engine::Vec2 root;                             ///< the level root's position: the grid is laid out from it
    engine::Vec2 hero;                             ///< the hero's start
    bool found = false;                            ///< the scene and its level root were there

    /// The look of `style` in `content` (found false when its scene or level root is missing).
    static Look of(const engine::Content& content, int style);
    /// The template the builder places for `field`, or null.
    const engine::ObjectDef* templateOf(const engine::Content& content, const std::string& field) const;
};

/// A look's name as the editor shows it.
const char* lookName(int style);

}  // namespace editor
