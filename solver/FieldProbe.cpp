/*
 * Each static reader builds a probe for a single question, walks the object's behaviours with it
 * and returns the slot of its own type. The first field that has the prefix and a handled type
 * ends the search, so asking for a number when a bool matches first yields nothing.
 */
#include "solver/FieldProbe.h"

#include "engine/GameObject.h"

namespace solver {

std::optional<float> FieldProbe::number(engine::GameObject& object, const std::string& prefix) {
    FieldProbe probe(prefix);
    probe.visit(object);
    return probe.number_;
}

std::optional<bool> FieldProbe::flag(engine::GameObject& object, const std::string& prefix) {
    FieldProbe probe(prefix);
    probe.visit(object);
    return probe.flag_;
}

std::optional<std::string> FieldProbe::text(engine::GameObject& object, const std::string& prefix) {
    FieldProbe probe(prefix);
    probe.visit(object);
    return probe.text_;
}

void FieldProbe::field(const char* n, engine::Access, bool& v) {
    if (!wanted(n)) return;
    flag_ = v;
    found_ = true;
}

void FieldProbe::field(const char* n, engine::Access, std::string& v) {
    if (!wanted(n)) return;
    text_ = v;
    found_ = true;
}

bool FieldProbe::wanted(const char* name) const { return !found_ && std::string_view(name).starts_with(prefix_); }

void FieldProbe::take(const char* name, float value) {
    if (!wanted(name)) return;
    number_ = value;
    found_ = true;
}

void FieldProbe::visit(engine::GameObject& object) {
    for (const auto& behaviour : object.behaviours()) {
        if (found_) return;
        // Within one behaviour the remaining fields are still reported; wanted() refuses them once
        // found_ is set.
        behaviour->fields(*this);
    }
}

}  // namespace solver
