/*
 * Reads a look out of its level scene, so the editor draws with the sprites and positions that
 * scene uses. Look::of goes through the scene's objects once, and templateOf later turns a
 * builder's field name into a template through the map gathered there.
 */
#include "editor/Look.h"

#include "engine/Content.h"
#include "engine/ObjectDef.h"
#include "engine/SceneDef.h"
#include "levels/MapCode.h"

namespace editor {

Look Look::of(const engine::Content& content, int style) {
    Look look;
    const engine::SceneDef* scene = content.findScene(levels::styleScene(style));
    // Without the scene, the look goes back with its defaults, and found is not set.
    if (!scene) return look;
    for (const engine::SceneObjectDef& object : scene->objects) {
        const engine::ObjectDef& def = object.def;
        if (def.name == "Background" && def.sprite) look.background = def.sprite->sprite;
        if (def.name == "Character") look.hero = def.position.xy();
        for (const engine::BehaviourDef& behaviour : def.behaviours) {
            if (behaviour.className != "GenLevel") continue;
            look.found = true;
            look.root = def.position.xy();
            if (def.sprite) look.floor = def.sprite->sprite;
            // Only string fields can name a template; numbers and other values are skipped.
            for (const auto& [field, value] : behaviour.fields.items())
                if (value.is_string()) look.templates[field] = value.get<std::string>();
        }
    }
    return look;
}

const engine::ObjectDef* Look::templateOf(const engine::Content& content, const std::string& field) const {
    const auto it = templates.find(field);
    return it == templates.end() ? nullptr : content.findTemplate(it->second);
}

const char* lookName(int style) {
    // Indexed by style: 2 gives DUSK, 5 gives an empty string. Raising kMapStyles needs a name
    // added here, or the new entry is a null pointer.
    static const char* const kNames[levels::kMapStyles] = {"MEADOW", "FOREST", "DUSK", "NIGHT", "SNOW"};
    return style >= 0 && style < levels::kMapStyles ? kNames[style] : "";
}

}  // namespace editor
