/*
 * Writes content values into a behaviour's fields as the behaviour presents them one by one. Each
 * overload asks value for the JSON under the field's name and leaves the field at its default when
 * there is none. Plain kinds are converted directly, while template and object references are
 * looked up by name.
 */
#include "engine/FieldApplier.h"

#include "engine/Content.h"

namespace engine {

const nlohmann::json* FieldApplier::value(const char* name, Access access) const {
    // Fields that are not public are skipped even when a value bears their name.
    if (access != Access::Public || !values_.is_object()) return nullptr;
    const auto it = values_.find(name);
    return it == values_.end() ? nullptr : &*it;
}

void FieldApplier::field(const char* n, Access a, int& v) {
    if (const auto* j = value(n, a)) v = j->get<int>();
}

void FieldApplier::field(const char* n, Access a, float& v) {
    if (const auto* j = value(n, a)) v = j->get<float>();
}

void FieldApplier::field(const char* n, Access a, bool& v) {
    if (const auto* j = value(n, a)) v = j->get<bool>();
}

void FieldApplier::field(const char* n, Access a, std::string& v) {
    if (const auto* j = value(n, a)) v = j->get<std::string>();
}

void FieldApplier::field(const char* n, Access a, Vec2& v) {
    // Needs an array of at least two numbers; the size is not tested here.
    if (const auto* j = value(n, a)) v = {(*j)[0].get<float>(), (*j)[1].get<float>()};
}

void FieldApplier::field(const char* n, Access a, TemplateRef& v) {
    // A null in the content clears the reference, unlike an absent key, which keeps the default.
    if (const auto* j = value(n, a)) v.def = j->is_string() ? content_.findTemplate(j->get<std::string>()) : nullptr;
}

void FieldApplier::field(const char* n, Access a, ObjectRef& v) {
    if (const auto* j = value(n, a)) v = j->is_string() ? resolveObject_(j->get<std::string>()) : ObjectRef{};
}

void FieldApplier::field(const char* n, Access a, std::vector<ObjectRef>& v) {
    if (const auto* j = value(n, a)) {
        // The content's list replaces the default entries rather than adding to them.
        v.clear();
        for (const auto& name : *j) v.push_back(resolveObject_(name.get<std::string>()));
    }
}

void FieldApplier::field(const char* n, Access a, ClipRef& v) {
    if (const auto* j = value(n, a)) v.name = j->is_string() ? j->get<std::string>() : std::string();
}

void FieldApplier::field(const char* n, Access a, SpriteRef& v) {
    if (const auto* j = value(n, a)) v.name = j->is_string() ? j->get<std::string>() : std::string();
}

}  // namespace engine
