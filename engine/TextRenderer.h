#pragma once

#include <string>

#include "engine/ObjectDef.h"

namespace engine {

/// A line of text drawn centred on its object in the game's pixel font, its glyphs `size` world units high.
class TextRenderer {
public:
    explicit TextRenderer(const TextDef& def) : def_(def) {}

    const std::string& text() const { return def_.value; }
    void setText(const std::string& text) { def_.value = text; }
    float size() const { return def_.size; }
    const std::string& color() const { return def_.color; }
    const std::string& outline() const { return def_.outline; }
    int layer() const { return def_.layer; }
    int order() const { return def_.order; }

private:
    TextDef def_;
};

}  // namespace engine
