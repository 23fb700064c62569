#pragma once

#include <nlohmann/json.hpp>

#include "engine/FieldVisitor.h"
#include "engine/RaycastHit.h"

namespace engine {

class GameObject;
class Scene;

/// Writes every declared field of a behaviour into a JSON object: references by the name of the template
/// or object they point to (null when empty or gone), lists as lists of names, grids as rows.
class FieldDumper final : public FieldVisitor {
public:
    explicit FieldDumper(const Scene& scene) : scene_(scene) {}
    nlohmann::json result = nlohmann::json::object();

    void field(const char* n, Access, int& v) override { result[n] = v; }
    void field(const char* n, Access, float& v) override { result[n] = v; }
    void field(const char* n, Access, bool& v) override { result[n] = v; }
    void field(const char* n, Access, std::string& v) override { result[n] = v; }
    void field(const char* n, Access, Vec2& v) override { result[n] = {v.x, v.y}; }
    void field(const char* n, Access, TemplateRef& v) override;
    void field(const char* n, Access, ObjectRef& v) override { result[n] = objectName(v); }
    void field(const char* n, Access, std::vector<ObjectRef>& v) override;
    void field(const char* n, Access, ClipRef& v) override { result[n] = nameOrNull(v.name); }
    void field(const char* n, Access, SpriteRef& v) override { result[n] = nameOrNull(v.name); }
    void grid(const char* n, Access, float* values, int rows, int columns) override;
    void field(const char* n, Access, Collider*& v) override;
    void field(const char* n, Access, RigidBody*& v) override;
    void field(const char* n, Access, SpriteRenderer*& v) override { result[n] = v ? nlohmann::json(true) : nullptr; }
    void field(const char* n, Access, Animator*& v) override { result[n] = v ? nlohmann::json(true) : nullptr; }
    void field(const char* n, Access, AudioSource*& v) override;
    void field(const char* n, Access, RaycastHit& v) override { result[n] = objectName(v.object); }

private:
    nlohmann::json objectName(ObjectRef ref) const;
    static nlohmann::json nameOrNull(const std::string& name) {
        return name.empty() ? nlohmann::json() : nlohmann::json(name);
    }
    const Scene& scene_;
};

/// The state of one object as the headless dump shows it.
nlohmann::json dumpObject(GameObject& object);

}  // namespace engine
