/*
 * Finds which exit class an object carries and returns the address of that class's static table,
 * so the pointer does not depend on the object's lifetime.
 */
#include "levels/ExitTables.h"

#include "engine/GameObject.h"
#include "levels/Exit.h"
#include "levels/Exit_2.h"
#include "levels/Exit_3.h"
#include "levels/Exit_4.h"
#include "levels/Exit_5.h"
#include "levels/Exit_6.h"
#include "levels/Exit_7.h"
#include "levels/Exit_8.h"
#include "levels/Exit_9.h"

namespace levels {

namespace {

template <class... Exits>
const NextScenes* tableOf(const engine::GameObject& object) {
    // The fold below tries the classes in the order given and stops looking once one is found, so
    // the first match wins and no match leaves null.
    const NextScenes* table = nullptr;
    ((table = table ? table : object.behaviour<Exits>() ? &Exits::kNextScenes : nullptr), ...);
    return table;
}

}  // namespace

const NextScenes* nextScenesOf(const engine::GameObject& object) {
    return tableOf<Exit, Exit_2, Exit_3, Exit_4, Exit_5, Exit_6, Exit_7, Exit_8, Exit_9>(object);
}

}  // namespace levels
