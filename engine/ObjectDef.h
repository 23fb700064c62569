#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

/// Sprite renderer settings. Draw order: higher `layer` on top, then higher `order`; ties in creation order.
struct SpriteDef {
    std::string sprite;  ///< sprite name; empty draws nothing until the game or an animation sets one
    int layer = 0;
    int order = 0;
    bool flipX = false;
    bool visible = true;
    float alpha = 1.0f;  ///< 0 (invisible) to 1 (opaque)
    float scale = 1.0f;  ///< drawn size = image pixels / 40 world units, times this
};

/// Box collider, in world units, relative to the object's position and rotation.
struct ColliderDef {
    Vec2 size{0.4f, 0.4f};  ///< full width and height; each at least 0.01
    Vec2 offset{};
    bool trigger = false;  ///< reports trigger contacts instead of colliding
    bool enabled = true;
    bool uiOnly = false;  ///< an on-screen button: seen by point ray casts only, never by physics
};

/// Particle: moves as a dynamic body that touches nothing would (gravity, damping, impulses), outside
/// Box2D; its collider (a trigger) is seen by point ray casts only, never by contacts or overlap queries.
/// For scenery that nothing in play reads, so that it costs the physics world nothing.
enum class BodyType { Static, Kinematic, Dynamic, Particle };

/// Rigid body. Objects with a collider and no body get a static one.
struct BodyDef {
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1.0f;
    float linearDamping = 0.0f;  ///< per second: each step divides the velocity by 1 + step x this
    float density = 1.0f;        ///< kg per square world unit; mass = density x collider area
    float friction = 0.0f;
    bool fixedRotation = true;
    bool bullet = false;  ///< continuous collision against other moving bodies
};

/// Animator: an animation set chosen by the integer parameter "State", plus integer parameters.
struct AnimatorDef {
    std::string set;  ///< animation set name (content/animations)
    std::vector<std::pair<std::string, int>> parameters;
};

/// Text drawn at the object's position (world units).
struct TextDef {
    std::string value;
    float size = 0.3f;  ///< letter height in world units
    std::string color = "#ffffff";
    std::string outline;  ///< a one-pixel ring round the letters in this colour; none when empty
    Vec2 offset;          ///< where the line's centre is from the object's position, world units
    int layer = 0;
    int order = 0;
};

/// A behaviour attached to an object, with the content's values for its public fields (by field name).
struct BehaviourDef {
    std::string className;
    nlohmann::json fields = nlohmann::json::object();
};

/// A ready-made object: an object template, or an object of a scene.
struct ObjectDef {
    std::string name;
    std::string tag;
    bool active = true;
    Vec3 position{};
    float rotation = 0.0f;  ///< degrees about z, counter-clockwise
    std::optional<SpriteDef> sprite;
    std::optional<ColliderDef> collider;
    std::optional<BodyDef> body;
    std::optional<AnimatorDef> animator;
    std::optional<TextDef> text;
    bool audioSource = false;
    std::vector<BehaviourDef> behaviours;
    std::string origin;  ///< the content file it came from, for messages
};

}  // namespace engine
