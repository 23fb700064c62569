/*
 * Turns the typed calls a behaviour makes on a visitor into a table that can be searched by field
 * name. Overload resolution does the classifying: the type of the declared member picks the
 * override, which hands a fixed kind to one shared insert. The values themselves are neither read
 * nor written.
 */
#pragma once

#include <map>
#include <string>

#include "engine/FieldVisitor.h"

namespace engine {

/// The kind of value a declared field holds, as content sees it.
enum class FieldKind { Int, Float, Bool, String, Vec2, Template, Object, ObjectList, Clip, Sprite, NotSettable };

// The two parts are independent: a private int is recorded as Private and Int, so neither alone
// tells whether content may set the field.
struct FieldInfo {
    Access access;
    FieldKind kind;
};

/// Collects the declared fields of a behaviour: name to access and kind, in a map.
class FieldCatalog final : public FieldVisitor {
public:
    // Iterates in name order, not declaration order.
    std::map<std::string, FieldInfo> fields;

    void field(const char* n, Access a, int&) override { add(n, a, FieldKind::Int); }
    void field(const char* n, Access a, float&) override { add(n, a, FieldKind::Float); }
    void field(const char* n, Access a, bool&) override { add(n, a, FieldKind::Bool); }
    void field(const char* n, Access a, std::string&) override { add(n, a, FieldKind::String); }
    void field(const char* n, Access a, Vec2&) override { add(n, a, FieldKind::Vec2); }
    void field(const char* n, Access a, TemplateRef&) override { add(n, a, FieldKind::Template); }
    void field(const char* n, Access a, ObjectRef&) override { add(n, a, FieldKind::Object); }
    void field(const char* n, Access a, std::vector<ObjectRef>&) override { add(n, a, FieldKind::ObjectList); }
    void field(const char* n, Access a, ClipRef&) override { add(n, a, FieldKind::Clip); }
    void field(const char* n, Access a, SpriteRef&) override { add(n, a, FieldKind::Sprite); }
    // NotSettable whatever the access, even for a grid declared Public; the dimensions are not
    // kept.
    void grid(const char* n, Access a, float*, int, int) override { add(n, a, FieldKind::NotSettable); }
    void field(const char* n, Access a, Collider*&) override { add(n, a, FieldKind::NotSettable); }
    void field(const char* n, Access a, RigidBody*&) override { add(n, a, FieldKind::NotSettable); }
    void field(const char* n, Access a, SpriteRenderer*&) override { add(n, a, FieldKind::NotSettable); }
    void field(const char* n, Access a, Animator*&) override { add(n, a, FieldKind::NotSettable); }
    void field(const char* n, Access a, AudioSource*&) override { add(n, a, FieldKind::NotSettable); }
    void field(const char* n, Access a, RaycastHit&) override { add(n, a, FieldKind::NotSettable); }

private:
    // emplace leaves an existing entry alone, so a name declared twice keeps its first access and
    // kind.
    void add(const char* name, Access access, FieldKind kind) { fields.emplace(name, FieldInfo{access, kind}); }
};

}  // namespace engine
