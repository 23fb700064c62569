/*
 * Copies leaves beside the object at random until the tag count passes the cap; the count is taken
 * afresh each update, so removed leaves free their places.
 */
#include "scenery/Derevo.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr std::size_t kCap = 25;
}

void Derevo::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, List_1);
    HOPSHOT_FIELD(v, Public, List_2);
    HOPSHOT_FIELD(v, Public, Listia);
}

void Derevo::update() {
    scene().refsWithTag("List", Listia);
    // Exactly 25 still passes, so a 26th leaf can appear.
    if (Listia.size() > kCap) return;
    const engine::Vec3 p = gameObject().position();
    const int choice = engine().random().clockInt(1, 45);
    if (choice == 1) scene().instantiate(List_1, {p.x - 0.19f, p.y + 0.1f});
    if (choice == 2) scene().instantiate(List_2, {p.x - 0.22f, p.y + 0.17f});
}

}  // namespace scenery
