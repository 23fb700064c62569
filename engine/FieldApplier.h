/*
 * Declares the visitor that carries content values into behaviour fields. A behaviour hands over
 * each field with its name and access, and the overload for the field's type decides whether and
 * how to set it. Object names go through a resolver given by the caller, so this class needs no
 * knowledge of scenes.
 */
#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/FieldVisitor.h"

namespace engine {

class Content;

/// Sets a behaviour's public fields from content values (already validated at start-up).
class FieldApplier final : public FieldVisitor {
public:
    using ObjectResolver = std::function<ObjectRef(const std::string& name)>;
    FieldApplier(const nlohmann::json& values, const Content& content, ObjectResolver resolveObject)
        : values_(values), content_(content), resolveObject_(std::move(resolveObject)) {}

    void field(const char* n, Access a, int& v) override;
    void field(const char* n, Access a, float& v) override;
    void field(const char* n, Access a, bool& v) override;
    void field(const char* n, Access a, std::string& v) override;
    void field(const char* n, Access a, Vec2& v) override;
    void field(const char* n, Access a, TemplateRef& v) override;
    void field(const char* n, Access a, ObjectRef& v) override;
    void field(const char* n, Access a, std::vector<ObjectRef>& v) override;
    void field(const char* n, Access a, ClipRef& v) override;
    void field(const char* n, Access a, SpriteRef& v) override;
    // Grids, component pointers and ray hits are not set from content: visiting one leaves it
    // unchanged, whatever the values hold.
    void grid(const char*, Access, float*, int, int) override {}
    void field(const char*, Access, Collider*&) override {}
    void field(const char*, Access, RigidBody*&) override {}
    void field(const char*, Access, SpriteRenderer*&) override {}
    void field(const char*, Access, Animator*&) override {}
    void field(const char*, Access, AudioSource*&) override {}
    void field(const char*, Access, RaycastHit&) override {}

private:
    // Returns nullptr when the field must keep its current value.
    const nlohmann::json* value(const char* name, Access access) const;

    // Held by reference, like the content below, so neither may be a temporary that dies before
    // the visit ends.
    const nlohmann::json& values_;
    const Content& content_;
    ObjectResolver resolveObject_;
};

}  // namespace engine
