#pragma once

#include <string>

#include "engine/ObjectDef.h"

namespace engine {

/// A line of text drawn in the game's pixel font, its glyphs `size` world units high, centred on its object's
/// position moved by `offset` (the object's turn does not move it).
class TextRenderer {
public:
    explicit TextRenderer(const TextDef& def) : def_(def) {}

    const std::string& text() const { return def_.value; }
    void setText(const std::string& text) { def_.value = text; }
    float size() const { return def_.size; }
    const std::string& color() const { return def_.color; }
    const std::string& outline() const { return def_.outline; }
    Vec2 offset() const { return def_.offset; }
    int layer() const { return def_.layer; }
    int order() const { return def_.order; }

private:
    TextDef def_;
};

}  // namespace engine
