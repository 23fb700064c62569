/*
 * Declares a visitor to which behaviours report their fields, and which keeps the first one that
 * fits a name prefix. A static reader creates the probe, visit() hands it to the behaviours in
 * turn, and the typed overloads store the value they accept.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/FieldVisitor.h"

namespace engine {
class GameObject;
}

namespace solver {

/// Reads one declared field of an object's behaviours by name, private ones included, without knowing
/// the class: the solver watches the game the way the state dump does.
class FieldProbe final : public engine::FieldVisitor {
public:
    /// The first behaviour field of `object` whose name starts with `prefix`.
    static std::optional<float> number(engine::GameObject& object, const std::string& prefix);
    static std::optional<bool> flag(engine::GameObject& object, const std::string& prefix);
    static std::optional<std::string> text(engine::GameObject& object, const std::string& prefix);

    // Stored as a float so that number() answers for both numeric types; whole numbers beyond 2^24
    // can lose precision.
    void field(const char* n, engine::Access, int& v) override { take(n, static_cast<float>(v)); }
    void field(const char* n, engine::Access, float& v) override { take(n, v); }
    void field(const char* n, engine::Access, bool& v) override;
    void field(const char* n, engine::Access, std::string& v) override;
    // A type with an empty body never sets found_, so a field of that type is passed over even if
    // its name fits.
    void field(const char*, engine::Access, engine::Vec2&) override {}
    void field(const char*, engine::Access, engine::TemplateRef&) override {}
    void field(const char*, engine::Access, engine::ObjectRef&) override {}
    void field(const char*, engine::Access, std::vector<engine::ObjectRef>&) override {}
    void field(const char*, engine::Access, engine::ClipRef&) override {}
    void field(const char*, engine::Access, engine::SpriteRef&) override {}
    void grid(const char*, engine::Access, float*, int, int) override {}
    void field(const char*, engine::Access, engine::Collider*&) override {}
    void field(const char*, engine::Access, engine::RigidBody*&) override {}
    void field(const char*, engine::Access, engine::SpriteRenderer*&) override {}
    void field(const char*, engine::Access, engine::Animator*&) override {}
    void field(const char*, engine::Access, engine::AudioSource*&) override {}
    void field(const char*, engine::Access, engine::RaycastHit&) override {}

private:
    // Private because a probe serves one question: found_ is never reset.
    explicit FieldProbe(std::string prefix) : prefix_(std::move(prefix)) {}
    bool wanted(const char* name) const;
    void take(const char* name, float value);
    void visit(engine::GameObject& object);

    // An empty prefix would fit every name.
    std::string prefix_;
    // At most one of the three slots is filled, since one found_ guards them all.
    std::optional<float> number_;
    std::optional<bool> flag_;
    std::optional<std::string> text_;
    bool found_ = false;
};

}  // namespace solver
