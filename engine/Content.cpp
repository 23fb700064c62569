#include "engine/Content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/BehaviourRegistry.h"
#include "engine/ContentError.h"
#include "engine/FieldKind.h"

namespace engine {

using nlohmann::json;

namespace {

/// Reads the values of one object with the file and object named in every error.
struct Reader {
    const std::string& origin;
    std::string object;

    [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
        throw ContentError(origin, object, field, problem);
    }
    float number(const json& j, const std::string& field) const {
        if (!j.is_number()) fail(field, "expected a number");
        return j.get<float>();
    }
    int integer(const json& j, const std::string& field) const {
        if (!j.is_number_integer()) fail(field, "expected an integer");
        return j.get<int>();
    }
    bool boolean(const json& j, const std::string& field) const {
        if (!j.is_boolean()) fail(field, "expected true or false");
        return j.get<bool>();
    }
    std::string string(const json& j, const std::string& field) const {
        if (!j.is_string()) fail(field, "expected a string");
        return j.get<std::string>();
    }
    Vec2 vec2(const json& j, const std::string& field) const {
        if (!j.is_array() || j.size() != 2) fail(field, "expected [x, y]");
        return {number(j[0], field), number(j[1], field)};
    }
    Vec3 vec3(const json& j, const std::string& field) const {
        if (!j.is_array() || (j.size() != 2 && j.size() != 3)) fail(field, "expected [x, y] or [x, y, z]");
        return {number(j[0], field), number(j[1], field), j.size() == 3 ? number(j[2], field) : 0.0f};
    }
    void onlyKeys(const json& j, const std::string& field, std::initializer_list<const char*> allowed) const {
        if (!j.is_object()) fail(field, "expected an object");
        for (const auto& item : j.items()) {
            const std::string& key = item.key();
            if (std::none_of(allowed.begin(), allowed.end(), [&key](const char* a) { return key == a; }))
                fail(field.empty() ? key : field + "." + key, "unknown field");
        }
    }
};

json readJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw ContentError(path.string(), "", "", "cannot be read");
    try {
        return json::parse(in);
    } catch (const json::parse_error& e) {
        throw ContentError(path.string(), "", "", std::string("malformed JSON: ") + e.what());
    }
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& dir, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(dir)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// Replaces "{n}" in every string; a string that is exactly "{n}" becomes the number itself.
json substitute(const json& j, int n) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s == "{n}") return n;
        for (size_t at = s.find("{n}"); at != std::string::npos; at = s.find("{n}", at))
            s.replace(at, 3, std::to_string(n));
        return s;
    }
    if (j.is_array() || j.is_object()) {
        json out = j;
        for (auto& element : out) element = substitute(element, n);
        return out;
    }
    return j;
}

/// Merges scene or derived-template overrides into a template's JSON. Nested objects merge key by key;
/// "fields": {"Class": {...}} sets field values on the behaviour of that class.
json mergeOverrides(json base, const json& overrides, const Reader& reader) {
    for (const auto& [key, value] : overrides.items()) {
        if (key == "template") continue;
        if (key == "fields") {
            if (!value.is_object()) reader.fail("fields", "expected {\"Class\": {field: value}}");
            for (const auto& [className, values] : value.items()) {
                bool found = false;
                for (auto& behaviour : base["behaviours"]) {
                    if (behaviour.value("class", "") != className) continue;
                    if (!behaviour.contains("fields")) behaviour["fields"] = json::object();
                    behaviour["fields"].merge_patch(values);
                    found = true;
                }
                if (!found) reader.fail("fields." + className, "the template has no behaviour of this class");
            }
        } else if (value.is_object() && base.contains(key) && base[key].is_object()) {
            base[key].merge_patch(value);
        } else {
            base[key] = value;
        }
    }
    return base;
}

}  // namespace

Content Content::loadDirectory(const std::filesystem::path& root, const BehaviourRegistry& registry) {
    if (!std::filesystem::is_directory(root)) throw ContentError(root.string(), "", "", "content folder not found");
    Content content;
    content.root_ = root;
    for (const auto& file : filesIn(root / "sprites", ".png")) content.addSprite(file.stem().string());
    for (const auto& file : filesIn(root / "sounds", ".wav")) content.addClip(file.stem().string());
    for (const auto& file : filesIn(root / "music", ".ogg")) content.addTrack(file.stem().string());
    for (const auto& file : filesIn(root / "animations", ".json"))
        content.addAnimations(readJsonFile(file), file.string());
    for (const auto& file : filesIn(root / "templates", ".json")) content.addTemplates(readJsonFile(file), file.string());
    for (const auto& file : filesIn(root / "parts", ".json"))
        content.addPart(file.stem().string(), readJsonFile(file), file.string());
    for (const auto& file : filesIn(root / "scenes", ".json")) content.addScenes(readJsonFile(file), file.string());
    content.validate(registry);
    return content;
}

void Content::addAnimations(const json& document, const std::string& origin) {
    Reader file{origin, ""};
    file.onlyKeys(document, "", {"animations"});
    if (!document.contains("animations") || !document["animations"].is_array()) file.fail("animations", "expected a list");
    for (const auto& entry : document["animations"]) {
        Reader r{origin, entry.is_object() ? entry.value("name", "") : ""};
        r.onlyKeys(entry, "", {"name", "states"});
        AnimationSet set;
        set.name = r.string(entry.value("name", json()), "name");
        if (animations_.count(set.name)) r.fail("name", "animation set defined twice");
        if (!entry.contains("states") || !entry["states"].is_object()) r.fail("states", "expected {\"0\": {...}, ...}");
        for (const auto& [state, clipJson] : entry["states"].items()) {
            const std::string field = "states." + state;
            r.onlyKeys(clipJson, field, {"frames", "fps", "loop"});
            int value = 0;
            try {
                size_t used = 0;
                value = std::stoi(state, &used);
                if (used != state.size()) throw std::invalid_argument(state);
            } catch (const std::exception&) {
                r.fail(field, "a state must be an integer");
            }
            AnimationClip clip;
            if (!clipJson.contains("frames") || !clipJson["frames"].is_array() || clipJson["frames"].empty())
                r.fail(field + ".frames", "expected a non-empty list of sprite names");
            for (const auto& frame : clipJson["frames"]) clip.frames.push_back(r.string(frame, field + ".frames"));
            if (clipJson.contains("fps")) clip.fps = r.number(clipJson["fps"], field + ".fps");
            if (clip.fps <= 0.0f) r.fail(field + ".fps", "must be above 0");
            if (clipJson.contains("loop")) clip.loop = r.boolean(clipJson["loop"], field + ".loop");
            set.clips.emplace(value, std::move(clip));
        }
        animations_.emplace(set.name, std::move(set));
    }
}

const json& Content::resolvedTemplateJson(const std::string& name, const std::string& origin,
                                          std::set<std::string>& visiting) {
    if (auto it = resolvedTemplates_.find(name); it != resolvedTemplates_.end()) return it->second;
    const auto raw = rawTemplates_.find(name);
    if (raw == rawTemplates_.end()) throw ContentError(origin, name, "template", "unknown template");
    if (!visiting.insert(name).second) throw ContentError(origin, name, "template", "templates derive from each other in a loop");
    const json& own = raw->second;
    json merged = own;
    if (own.contains("template")) {
        Reader r{templateOrigins_[name], name};
        const std::string base = r.string(own["template"], "template");
        if (!rawTemplates_.count(base)) r.fail("template", "unknown template \"" + base + "\"");
        merged = mergeOverrides(resolvedTemplateJson(base, templateOrigins_[name], visiting), own, r);
        merged["name"] = name;
    }
    visiting.erase(name);
    return resolvedTemplates_.emplace(name, std::move(merged)).first->second;
}

void Content::addTemplates(const json& document, const std::string& origin) {
    Reader file{origin, ""};
    file.onlyKeys(document, "", {"templates"});
    if (!document.contains("templates") || !document["templates"].is_array()) file.fail("templates", "expected a list");
    std::vector<std::string> added;
    for (const auto& entry : document["templates"]) {
        Reader r{origin, ""};
        if (!entry.is_object() || !entry.contains("name")) r.fail("name", "every template needs a name");
        const std::string name = r.string(entry["name"], "name");
        if (rawTemplates_.count(name)) throw ContentError(origin, name, "name", "template defined twice");
        rawTemplates_.emplace(name, entry);
        templateOrigins_.emplace(name, origin);
        added.push_back(name);
    }
    for (const auto& name : added) {
        std::set<std::string> visiting;
        templates_[name] = std::make_unique<ObjectDef>(parseObject(resolvedTemplateJson(name, origin, visiting), origin));
    }
}

void Content::addScenes(const json& document, const std::string& origin) {
    Reader file{origin, ""};
    if (!document.is_object()) file.fail("", "a scene file holds one scene object");
    if (!document.contains("instances")) {
        addScene(document, origin);
        return;
    }
    const json& range = document["instances"];
    file.onlyKeys(range, "instances", {"from", "to"});
    const int from = file.integer(range.value("from", json()), "instances.from");
    const int to = file.integer(range.value("to", json()), "instances.to");
    json scene = document;
    scene.erase("instances");
    for (int n = from; n <= to; ++n) addScene(substitute(scene, n), origin);
}

void Content::addScene(const json& json, const std::string& origin) {
    Reader r{origin, ""};
    r.onlyKeys(json, "", {"name", "camera", "music", "include", "objects"});
    auto scene = std::make_unique<SceneDef>();
    scene->name = r.string(json.value("name", nlohmann::json()), "name");
    scene->origin = origin;
    r.object = "scene " + scene->name;
    if (scenes_.count(scene->name)) r.fail("name", "scene defined twice");
    if (json.contains("camera")) {
        const auto& camera = json["camera"];
        r.onlyKeys(camera, "camera", {"center", "height", "min_width"});
        if (camera.contains("center")) scene->camera.center = r.vec2(camera["center"], "camera.center");
        if (camera.contains("height")) scene->camera.height = r.number(camera["height"], "camera.height");
        if (camera.contains("min_width")) scene->camera.minWidth = r.number(camera["min_width"], "camera.min_width");
        if (scene->camera.height <= 0.0f || scene->camera.minWidth <= 0.0f) r.fail("camera", "sizes must be above 0");
    }
    if (json.contains("music")) {
        scene->music = r.string(json["music"], "music");
        if (!hasTrack(scene->music)) r.fail("music", "no track file " + (root_ / "music" / (scene->music + ".ogg")).string());
    }
    // Parts (content/parts/<name>.json, {"objects": [...]}) put the same group of objects into many scenes.
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& part : json.value("include", nlohmann::json::array())) {
        const std::string partName = r.string(part, "include");
        const auto it = parts_.find(partName);
        if (it == parts_.end()) r.fail("include", "unknown part \"" + partName + "\"");
        for (const auto& entry : it->second) entries.push_back(entry);
    }
    for (const auto& entry : json.value("objects", nlohmann::json::array())) entries.push_back(entry);
    for (const auto& entry : entries) {
        SceneObjectDef object;
        if (entry.is_object() && entry.contains("template")) {
            Reader er{origin, entry.value("name", "")};
            const std::string base = er.string(entry["template"], "template");
            if (!rawTemplates_.count(base)) er.fail("template", "unknown template \"" + base + "\"");
            std::set<std::string> visiting;
            const nlohmann::json merged = mergeOverrides(resolvedTemplateJson(base, origin, visiting), entry, er);
            object.def = parseObject(merged, origin);
            object.source = findTemplate(base);
        } else {
            object.def = parseObject(entry, origin);
        }
        scene->objects.push_back(std::move(object));
    }
    scenes_.emplace(scene->name, std::move(scene));
}

ObjectDef Content::parseObject(const json& j, const std::string& origin) const {
    Reader r{origin, j.is_object() ? j.value("name", "") : ""};
    r.onlyKeys(j, "", {"name", "tag", "active", "position", "rotation", "sprite", "collider", "body", "animator",
                       "text", "audio_source", "behaviours", "template"});
    ObjectDef def;
    def.origin = origin;
    if (!j.contains("name")) r.fail("name", "every object needs a name");
    def.name = r.string(j["name"], "name");
    if (j.contains("tag")) def.tag = r.string(j["tag"], "tag");
    if (j.contains("active")) def.active = r.boolean(j["active"], "active");
    if (j.contains("position")) def.position = r.vec3(j["position"], "position");
    if (j.contains("rotation")) def.rotation = r.number(j["rotation"], "rotation");
    if (j.contains("audio_source")) def.audioSource = r.boolean(j["audio_source"], "audio_source");
    if (j.contains("sprite")) {
        const auto& s = j["sprite"];
        r.onlyKeys(s, "sprite", {"name", "layer", "order", "flip_x", "visible", "alpha", "scale"});
        SpriteDef sprite;
        if (s.contains("name")) sprite.sprite = r.string(s["name"], "sprite.name");
        if (s.contains("layer")) sprite.layer = r.integer(s["layer"], "sprite.layer");
        if (s.contains("order")) sprite.order = r.integer(s["order"], "sprite.order");
        if (s.contains("flip_x")) sprite.flipX = r.boolean(s["flip_x"], "sprite.flip_x");
        if (s.contains("visible")) sprite.visible = r.boolean(s["visible"], "sprite.visible");
        if (s.contains("alpha")) sprite.alpha = r.number(s["alpha"], "sprite.alpha");
        if (s.contains("scale")) sprite.scale = r.number(s["scale"], "sprite.scale");
        if (sprite.scale <= 0.0f) r.fail("sprite.scale", "must be above 0");
        def.sprite = sprite;
    }
    if (j.contains("collider")) {
        const auto& c = j["collider"];
        r.onlyKeys(c, "collider", {"size", "offset", "trigger", "enabled", "ui"});
        ColliderDef collider;
        if (c.contains("size")) collider.size = r.vec2(c["size"], "collider.size");
        if (c.contains("offset")) collider.offset = r.vec2(c["offset"], "collider.offset");
        if (c.contains("trigger")) collider.trigger = r.boolean(c["trigger"], "collider.trigger");
        if (c.contains("enabled")) collider.enabled = r.boolean(c["enabled"], "collider.enabled");
        if (c.contains("ui")) collider.uiOnly = r.boolean(c["ui"], "collider.ui");
        // Box2D aborts on degenerate polygons: refuse them here rather than during play.
        if (collider.size.x < 0.01f || collider.size.y < 0.01f) r.fail("collider.size", "width and height must be at least 0.01");
        def.collider = collider;
    }
    if (j.contains("body")) {
        const auto& b = j["body"];
        r.onlyKeys(b, "body", {"type", "gravity_scale", "density", "friction", "fixed_rotation", "bullet"});
        BodyDef body;
        if (b.contains("type")) {
            const std::string type = r.string(b["type"], "body.type");
            if (type == "static") body.type = BodyType::Static;
            else if (type == "kinematic") body.type = BodyType::Kinematic;
            else if (type == "dynamic") body.type = BodyType::Dynamic;
            else r.fail("body.type", "expected \"static\", \"kinematic\" or \"dynamic\"");
        }
        if (b.contains("gravity_scale")) body.gravityScale = r.number(b["gravity_scale"], "body.gravity_scale");
        if (b.contains("density")) body.density = r.number(b["density"], "body.density");
        if (b.contains("friction")) body.friction = r.number(b["friction"], "body.friction");
        if (b.contains("fixed_rotation")) body.fixedRotation = r.boolean(b["fixed_rotation"], "body.fixed_rotation");
        if (b.contains("bullet")) body.bullet = r.boolean(b["bullet"], "body.bullet");
        if (body.density <= 0.0f) r.fail("body.density", "must be above 0");
        def.body = body;
    }
    if (j.contains("animator")) {
        const auto& a = j["animator"];
        r.onlyKeys(a, "animator", {"set", "parameters"});
        AnimatorDef animator;
        if (a.contains("set")) animator.set = r.string(a["set"], "animator.set");
        const json parameters = a.value("parameters", json::object());
        for (const auto& [name, value] : parameters.items())
            animator.parameters.emplace_back(name, r.integer(value, "animator.parameters." + name));
        def.animator = animator;
    }
    if (j.contains("text")) {
        const auto& t = j["text"];
        r.onlyKeys(t, "text", {"value", "size", "color", "layer", "order"});
        TextDef text;
        if (t.contains("value")) text.value = r.string(t["value"], "text.value");
        if (t.contains("size")) text.size = r.number(t["size"], "text.size");
        if (t.contains("color")) text.color = r.string(t["color"], "text.color");
        if (t.contains("layer")) text.layer = r.integer(t["layer"], "text.layer");
        if (t.contains("order")) text.order = r.integer(t["order"], "text.order");
        def.text = text;
    }
    if (j.contains("behaviours")) {
        if (!j["behaviours"].is_array()) r.fail("behaviours", "expected a list");
        for (const auto& b : j["behaviours"]) {
            r.onlyKeys(b, "behaviours", {"class", "fields"});
            BehaviourDef behaviour;
            behaviour.className = r.string(b.value("class", json()), "behaviours.class");
            if (b.contains("fields")) {
                if (!b["fields"].is_object()) r.fail(behaviour.className, "fields must be an object");
                behaviour.fields = b["fields"];
            }
            def.behaviours.push_back(std::move(behaviour));
        }
    }
    return def;
}

void Content::validate(const BehaviourRegistry& registry) const {
    for (const auto& [name, set] : animations_)
        for (const auto& [state, clip] : set.clips)
            for (const auto& frame : clip.frames)
                if (!hasSprite(frame))
                    throw ContentError("animation set " + name, "", "states." + std::to_string(state), "unknown sprite \"" + frame + "\"");
    for (const auto& [name, def] : templates_) validateObject(*def, nullptr, registry);
    for (const auto& [name, scene] : scenes_)
        for (const auto& object : scene->objects) validateObject(object.def, scene.get(), registry);
}

void Content::validateObject(const ObjectDef& def, const SceneDef* scene, const BehaviourRegistry& registry) const {
    const Reader r{def.origin, scene ? scene->name + "/" + def.name : def.name};
    if (def.sprite && !def.sprite->sprite.empty() && !hasSprite(def.sprite->sprite))
        r.fail("sprite.name", "unknown sprite \"" + def.sprite->sprite + "\"");
    if (def.animator && !def.animator->set.empty() && !findAnimation(def.animator->set))
        r.fail("animator.set", "unknown animation set \"" + def.animator->set + "\"");
    auto sceneHasObject = [scene](const std::string& name) {
        return std::any_of(scene->objects.begin(), scene->objects.end(),
                           [&](const SceneObjectDef& o) { return o.def.name == name; });
    };
    for (const auto& behaviour : def.behaviours) {
        const std::string& cls = behaviour.className;
        auto instance = registry.create(cls);
        if (!instance) r.fail("behaviours", "unknown behaviour class \"" + cls + "\"");
        FieldCatalog catalog;
        instance->fields(catalog);
        for (const auto& [field, value] : behaviour.fields.items()) {
            const std::string where = cls + "." + field;
            const auto it = catalog.fields.find(field);
            if (it == catalog.fields.end()) r.fail(where, "unknown field");
            if (it->second.access != Access::Public) r.fail(where, "private field cannot be set");
            auto checkObjectName = [&](const json& v) {
                const std::string name = r.string(v, where);
                if (scene && !sceneHasObject(name)) r.fail(where, "no object \"" + name + "\" in this scene");
            };
            switch (it->second.kind) {
                case FieldKind::Int: r.integer(value, where); break;
                case FieldKind::Float: r.number(value, where); break;
                case FieldKind::Bool: r.boolean(value, where); break;
                case FieldKind::String: r.string(value, where); break;
                case FieldKind::Vec2: r.vec2(value, where); break;
                case FieldKind::Template:
                    if (!value.is_null() && !findTemplate(r.string(value, where)))
                        r.fail(where, "unknown template \"" + value.get<std::string>() + "\"");
                    break;
                case FieldKind::Object:
                    if (!value.is_null()) checkObjectName(value);
                    break;
                case FieldKind::ObjectList:
                    if (!value.is_array()) r.fail(where, "expected a list of object names");
                    for (const auto& element : value) checkObjectName(element);
                    break;
                case FieldKind::Clip:
                    if (!value.is_null() && !hasClip(r.string(value, where)))
                        r.fail(where, "unknown sound clip \"" + value.get<std::string>() + "\"");
                    break;
                case FieldKind::Sprite:
                    if (!value.is_null() && !hasSprite(r.string(value, where)))
                        r.fail(where, "unknown sprite \"" + value.get<std::string>() + "\"");
                    break;
                case FieldKind::NotSettable: r.fail(where, "cannot be set from content");
            }
        }
    }
}

void Content::addPart(const std::string& name, const json& document, const std::string& origin) {
    Reader r{origin, ""};
    r.onlyKeys(document, "", {"objects"});
    if (!document.contains("objects") || !document["objects"].is_array()) r.fail("objects", "expected a list");
    if (parts_.count(name)) r.fail("", "part \"" + name + "\" defined twice");
    parts_.emplace(name, document["objects"]);
}

const ObjectDef* Content::findTemplate(const std::string& name) const {
    const auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

const SceneDef* Content::findScene(const std::string& name) const {
    const auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

const AnimationSet* Content::findAnimation(const std::string& name) const {
    const auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

std::vector<std::string> Content::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, scene] : scenes_) names.push_back(name);
    return names;
}

}  // namespace engine
