/*
 * Releases batches of up to eight different templates at one shared point. Each update counts the
 * tagged objects, moves x and y by table lookup, then copies the first few templates there. x and
 * y persist between updates because a draw can leave either unchanged.
 */
#include "scenery/Gen_uk.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace scenery {

namespace {
constexpr std::size_t kCap = 30;
// Spawn coordinates by draw 2 .. 10; a draw of 1 keeps the previous value.
constexpr std::array<float, 9> kXByDraw{1.0f, 2.0f, 3.0f, -1.0f, -2.0f, -3.0f, 1.5f, -1.5f, -2.5f};
constexpr std::array<float, 9> kYByDraw{7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.5f, 14.5f, 15.5f};

void pick(float& value, int draw, const std::array<float, 9>& table) {
    // A draw of 2 reads entry 0 and a draw of 10 reads entry 8; a draw of 5 sets x to entry 3,
    // which is -1.
    if (draw >= 2 && draw <= 10) value = table[static_cast<std::size_t>(draw - 2)];
}
}  // namespace

void Gen_uk::fields(engine::FieldVisitor& v) {
    HOPSHOT_FIELD(v, Public, UK_1);
    HOPSHOT_FIELD(v, Public, UK_2);
    HOPSHOT_FIELD(v, Public, UK_3);
    HOPSHOT_FIELD(v, Public, UK_4);
    HOPSHOT_FIELD(v, Public, UK_5);
    HOPSHOT_FIELD(v, Public, UK_6);
    HOPSHOT_FIELD(v, Public, UK_7);
    HOPSHOT_FIELD(v, Public, UK_8);
    HOPSHOT_FIELD(v, Public, UK_9);
    HOPSHOT_FIELD(v, Public, UK);
    HOPSHOT_FIELD(v, Private, x);
    HOPSHOT_FIELD(v, Private, y);
}

void Gen_uk::update() {
    scene().refsWithTag("UK", UK);
    // Checked once per batch, so 30 found plus eight copies can reach 38.
    if (UK.size() > kCap) return;
    auto& random = engine().random();
    pick(x, random.clockInt(1, 11), kXByDraw);
    pick(y, random.clockInt(1, 11), kYByDraw);
    // The draw is 1 to 9, so count is 0 to 8 and the loop stays inside the eight templates.
    const int count = random.clockInt(1, 10) - 1;
    const std::array<engine::TemplateRef, 8> templates{UK_1, UK_2, UK_3, UK_4, UK_5, UK_6, UK_7, UK_8};
    for (int i = 0; i < count; ++i) scene().instantiate(templates[static_cast<std::size_t>(i)], {x, y});
}

}  // namespace scenery
