#pragma once

#include <vector>

#include "engine/Refs.h"
#include "engine/Vec2.h"

namespace engine {

class Animator;
class AudioSource;
class Collider;
class RigidBody;
class SpriteRenderer;
struct RaycastHit;

/// Public fields are values that content may set on a template or scene object; private ones only the code
/// sets. Both kinds are visible in state dumps.
enum class Access { Public, Private };

/// Walks the fields a behaviour declares. Behaviours list every field once, in declaration order, in
/// `Behaviour::fields`; loaders set public ones from content and dumps print them all.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void field(const char* name, Access access, int& value) = 0;
    virtual void field(const char* name, Access access, float& value) = 0;
    virtual void field(const char* name, Access access, bool& value) = 0;
    virtual void field(const char* name, Access access, std::string& value) = 0;
    virtual void field(const char* name, Access access, Vec2& value) = 0;
    virtual void field(const char* name, Access access, TemplateRef& value) = 0;
    virtual void field(const char* name, Access access, ObjectRef& value) = 0;
    virtual void field(const char* name, Access access, std::vector<ObjectRef>& value) = 0;
    virtual void field(const char* name, Access access, ClipRef& value) = 0;
    virtual void field(const char* name, Access access, SpriteRef& value) = 0;
    /// A row-major grid of floats (rows x columns), such as a level map.
    virtual void grid(const char* name, Access access, float* values, int rows, int columns) = 0;
    // Cached components and query results: private, dumped by the name of their object.
    virtual void field(const char* name, Access access, Collider*& value) = 0;
    virtual void field(const char* name, Access access, RigidBody*& value) = 0;
    virtual void field(const char* name, Access access, SpriteRenderer*& value) = 0;
    virtual void field(const char* name, Access access, Animator*& value) = 0;
    virtual void field(const char* name, Access access, AudioSource*& value) = 0;
    virtual void field(const char* name, Access access, RaycastHit& value) = 0;
};

}  // namespace engine

/// Declares one field under its own member name: HOPSHOT_FIELD(v, Public, speed).
#define HOPSHOT_FIELD(visitor, access, member) (visitor).field(#member, ::engine::Access::access, member)
