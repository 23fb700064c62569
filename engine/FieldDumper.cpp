/*
 * Turns a live game object into JSON. dumpObject writes the object's own state, then passes a
 * FieldDumper to each behaviour, whose fields method calls back one overload per declared field,
 * and the overload files the value in result under the field's name. Links to other objects come
 * out as names and are not followed, so objects that refer to each other cannot make the dump
 * recurse.
 */
#include "engine/FieldDumper.h"

#include "engine/Scene.h"

namespace engine {

using nlohmann::json;

void FieldDumper::field(const char* n, Access, TemplateRef& v) { result[n] = v ? json(v.def->name) : json(); }

void FieldDumper::field(const char* n, Access, std::vector<ObjectRef>& v) {
    json list = json::array();
    // A reference that resolves to nothing still adds a null, so positions in the dump match those
    // in the field.
    for (ObjectRef ref : v) list.push_back(objectName(ref));
    result[n] = list;
}

void FieldDumper::grid(const char* n, Access, float* values, int rows, int columns) {
    json out = json::array();
    for (int r = 0; r < rows; ++r) {
        json row = json::array();
        // With 4 columns, row 2, column 1 is values[9].
        for (int c = 0; c < columns; ++c) row.push_back(values[r * columns + c]);
        out.push_back(row);
    }
    result[n] = out;
}

// The pointer is dereferenced directly, not looked up in the scene, so it must be null or point to
// a live component.
void FieldDumper::field(const char* n, Access, Collider*& v) { result[n] = v ? json(v->gameObject().name()) : json(); }

void FieldDumper::field(const char* n, Access, RigidBody*& v) { result[n] = v ? json(v->gameObject().name()) : json(); }

void FieldDumper::field(const char* n, Access, AudioSource*& v) {
    result[n] = v ? json(v->gameObject().name()) : json();
}

json FieldDumper::objectName(ObjectRef ref) const {
    const GameObject* object = scene_.get(ref);
    return object ? json(object->name()) : json();
}

json dumpObject(GameObject& object) {
    json out;
    out["id"] = object.id();
    out["name"] = object.name();
    out["tag"] = object.tag();
    out["active"] = object.activeSelf();
    out["x"] = object.position().x;
    out["y"] = object.position().y;
    out["z"] = object.position().z;
    out["rotation"] = object.rotation();
    if (Animator* animator = object.animator()) out["state"] = readState(animator);
    if (SpriteRenderer* sprite = object.sprite()) {
        out["flip_x"] = sprite->flipX();
        out["sprite"] = sprite->sprite();
    }
    if (Collider* collider = object.collider())
        out["collider"] = {{"enabled", collider->enabled()}, {"trigger", collider->isTrigger()}};
    json behaviours = json::array();
    for (const auto& b : object.behaviours()) {
        // Each behaviour gets its own dumper: two of them may declare a field of the same name,
        // and in a shared result the later value would replace the earlier.
        FieldDumper dumper(object.scene());
        b->fields(dumper);
        behaviours.push_back({{"class", b->className()}, {"fields", dumper.result}});
    }
    out["behaviours"] = behaviours;
    return out;
}

}  // namespace engine
