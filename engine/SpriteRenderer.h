#pragma once

#include <optional>
#include <string>

#include "engine/ObjectDef.h"

namespace engine {

/// What an object shows: a sprite by name, flipped or not, in a draw layer.
class SpriteRenderer {
public:
    explicit SpriteRenderer(const SpriteDef& def) : def_(def) {}

    const std::string& sprite() const { return def_.sprite; }
    void setSprite(const std::string& name) { def_.sprite = name; }
    bool flipX() const { return def_.flipX; }
    void setFlipX(bool flip) { def_.flipX = flip; }
    /// The mirroring a picture shows: flipX, unless an animator holds an earlier one while its clock
    /// stands still.
    bool drawnFlipX() const { return heldFlipX_.value_or(def_.flipX); }
    void holdFlipX(std::optional<bool> flip) { heldFlipX_ = flip; }
    bool visible() const { return def_.visible; }
    void setVisible(bool visible) { def_.visible = visible; }
    float alpha() const { return def_.alpha; }
    void setAlpha(float alpha) { def_.alpha = alpha; }
    float scale() const { return def_.scale; }
    void setScale(float scale) { def_.scale = scale; }
    int layer() const { return def_.layer; }
    int order() const { return def_.order; }

private:
    SpriteDef def_;
    std::optional<bool> heldFlipX_;
};

}  // namespace engine
