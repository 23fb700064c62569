/*
 * Builds the game's content from a folder: sprite, sound and music files are registered by name,
 * and JSON files become animation sets, object templates, parts and scenes. loadDirectory drives
 * the order, because scenes look up templates, parts and tracks that must already be there.
 * Templates are merged as raw JSON along their chain of bases and only then parsed, and a scene
 * object based on a template goes through the same merge and parse. Once the files are read,
 * validate checks references to sprites, clips, templates and objects and the field values of
 * behaviours. A problem surfaces as a ContentError that ends the load at once.
 */
#include "engine/Content.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "engine/BehaviourRegistry.h"
#include "engine/ContentError.h"
#include "engine/ContentReader.h"
#include "engine/ContentSection.h"
#include "engine/FieldKind.h"
#include "engine/RegularFile.h"

namespace engine {

using nlohmann::json;

namespace {

/// Ranges of the numbers that have one of their own.
constexpr NumberRange kUnit{0.0, 1.0, "between 0 and 1"};
// The lower bound lies above zero, so a scale of 0 and a negative one are both refused.
constexpr NumberRange kScale{1e-3, 1000.0, "between 0.001 and 1000"};
constexpr NumberRange kTextSize{0.01, 10.0, "between 0.01 and 10"};
// With a lower bound above zero, a clip cannot have an fps of 0.
constexpr NumberRange kFrameRate{1e-3, 1000.0, "between 0.001 and 1000"};
// Unlike the ranges around it, this one takes in negative numbers and zero.
constexpr NumberRange kGravityScale{-1000.0, 1000.0, "between -1000 and 1000"};
constexpr NumberRange kFriction{0.0, 1000.0, "between 0 and 1000"};
constexpr NumberRange kDamping{0.0, 1000.0, "between 0 and 1000"};
/// A family of scenes makes one scene per number: a bound keeps a typing slip from filling memory.
constexpr long long kMaxFamilySize = 1000;

/// The object name for messages, whatever the entry holds.
std::string nameIn(const json& entry) {
    // Readers are given this name before the entry has been checked, so a number, a list or an
    // object without a name must give an empty string here; the parse that follows refuses the
    // entry.
    if (!entry.is_object()) return "";
    const auto it = entry.find("name");
    return it != entry.end() && it->is_string() ? it->get<std::string>() : "";
}

/// Bounds that all of our content fits many times over, so that a slip or a hostile file is refused with
/// a message instead of taking the stack or the memory: a content file's size, JSON nesting (the copies and
/// merges of templates recurse through it), a chain of derived templates, and the objects of one scene
/// (Box2D's pair finding grows with their square when they overlap).
constexpr std::size_t kMaxFileBytes = 16 << 20;
constexpr int kMaxNesting = 64;
constexpr std::size_t kMaxTemplateChain = 32;
constexpr std::size_t kMaxSceneObjects = 500;

// Turns a failed read into a ContentError with the reader's own account of the problem, so callers
// handle one kind of error for both an unreadable file and malformed JSON. The path serves as the
// origin in the messages.
json readJsonFile(const std::filesystem::path& path) {
    const RegularFile file = readRegularFile(path, kMaxFileBytes);
    if (file.outcome != FileRead::Read) throw ContentError(path.string(), "", "", file.problem);
    return Content::parseJson(file.bytes, path.string());
}

/// What is wrong with a folder entry that should be a regular file, or nothing.
std::optional<std::string> entryProblem(const std::filesystem::directory_entry& entry) {
    // The calls below take an error_code so that a failing entry becomes a message for filesIn to
    // report with the path, instead of a filesystem exception.
    std::error_code error;
    const std::filesystem::file_status status = entry.status(error);
    // status follows links, so a link whose target is missing comes out as not_found, while
    // is_symlink looks at the link itself. This must come before the general error test, since the
    // missing target may have set `error` as well.
    if (status.type() == std::filesystem::file_type::not_found && entry.is_symlink(error))
        return "is a link to nothing";
    // Tested ahead of the general case below to give the loop a message of its own.
    if (error == std::errc::too_many_symbolic_link_levels)
        return "cannot be read: its symbolic links go round in a loop";
    if (error) return "cannot be read: " + error.message();
    switch (status.type()) {
        case std::filesystem::file_type::regular: break;
        case std::filesystem::file_type::directory: return "is a folder, not a file";
        case std::filesystem::file_type::fifo: return "is a FIFO, not a regular file";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block: return "is a device, not a regular file";
        default: return "is not a regular file";
    }
    // Sprites, sounds and music are registered by name without being opened, so this is where the
    // size limit reaches them. A file of exactly 16777216 bytes still passes.
    if (entry.file_size(error) > kMaxFileBytes) return "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
    return std::nullopt;
}

/// The files of `dir` with the extension, sorted. Anything of that name that is not a readable regular
/// file is an error naming it: skipping it would only fail later, further from the cause.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& dir, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that is not there gives an empty list, which makes each kind of content optional;
    // only the root folder must exist.
    if (!std::filesystem::is_directory(dir, error)) return files;
    std::filesystem::directory_iterator it(dir, error);
    // A failed increment sets `error` and ends the loop, so the test after the loop is what tells
    // a finished listing from a broken one.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        // The comparison is exact, case included: "a.PNG" is passed over when ".png" is asked for.
        if (it->path().extension() != extension) continue;
        if (const auto problem = entryProblem(*it)) throw ContentError(it->path().string(), "", "", *problem);
        files.push_back(it->path());
    }
    if (error) throw ContentError(dir.string(), "", "", "cannot be listed: " + error.message());
    // A directory is listed in no particular order. Sorting makes the load order the same on each
    // machine, which matters for templates, since a base must be loaded no later than the file
    // that derives from it.
    std::sort(files.begin(), files.end());
    return files;
}

/// Replaces "{n}" in every string; a string that is exactly "{n}" becomes the number itself.
json substitute(const json& j, int n) {
    // With n = 7, "Level {n}" becomes the string "Level 7", while "{n}" alone becomes the integer
    // 7 and so can fill a numeric setting. The search goes on from the place of the last
    // replacement, and digits can never form a new "{n}".
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s == "{n}") return n;
        for (size_t at = s.find("{n}"); at != std::string::npos; at = s.find("{n}", at))
            s.replace(at, 3, std::to_string(n));
        return s;
    }
    // Iterating an object visits its values, so keys that contain "{n}" stay as they are. The work
    // is done on a copy, which leaves the family's document intact for the next number.
    if (j.is_array() || j.is_object()) {
        json out = j;
        for (auto& element : out) element = substitute(element, n);
        return out;
    }
    return j;
}

/// Merges scene or derived-template overrides into a template's JSON. Nested objects merge key by key;
/// "fields": {"Class": {...}} sets field values on the behaviour of that class.
json mergeOverrides(json base, const json& overrides, const ContentReader& reader) {
    // `base` is taken by value, so the cached template JSON is not touched. Keys come in sorted
    // order, so an override of "behaviours" replaces the whole list before "fields" is applied to
    // it.
    for (const auto& [key, value] : overrides.items()) {
        // The link to the base has done its work by now; leaving it out keeps the merged JSON free
        // of a "template" key of its own.
        if (key == "template") continue;
        if (key == "fields") {
            for (const auto& [className, values] : reader.object(value, "fields").items()) {
                reader.object(values, "fields." + className);
                bool found = false;
                if (base.contains("behaviours")) {
                    json& behaviours = base["behaviours"];
                    reader.list(behaviours, "behaviours");
                    for (auto& behaviour : behaviours) {
                        reader.object(behaviour, "behaviours");
                        // There is no break after a match: if the template has two behaviours of
                        // the class, both get the values. Using value() with a null default lets a
                        // behaviour without a class simply not match.
                        if (behaviour.value("class", json()) != className) continue;
                        if (!behaviour.contains("fields")) behaviour["fields"] = json::object();
                        // merge_patch overwrites the named fields, keeps the others and removes a
                        // field whose new value is null. With {"speed": 2, "lives": 3} and
                        // {"speed": 5, "lives": null} the result is {"speed": 5}.
                        behaviour["fields"].merge_patch(values);
                        found = true;
                    }
                }
                if (!found) reader.fail("fields." + className, "the template has no behaviour of this class");
            }
        } else if (value.is_object() && base.contains(key) && base[key].is_object()) {
            // Only two objects are merged, as for a "sprite" that changes just its layer. In the
            // other cases, lists such as "position" included, the new value replaces the old one
            // whole.
            base[key].merge_patch(value);
        } else {
            base[key] = value;
        }
    }
    return base;
}

/// The number that a key of "states" names, or a content error.
int stateNumber(const std::string& state, const ContentSection& states) {
    // from_chars stops at the first character that does not fit, so comparing `ptr` with `end` is
    // what refuses "12a". A number too large for an int sets `error`, and "-1" is accepted.
    int value = 0;
    const char* end = state.data() + state.size();
    const auto [ptr, error] = std::from_chars(state.data(), end, value);
    if (state.empty() || error != std::errc() || ptr != end) states.fail(state, "a state must be an integer");
    return value;
}

// A key left out keeps the default of SpriteDef. Whether a sprite of this name exists is left to
// validateObject.
SpriteDef parseSprite(ContentSection& s) {
    SpriteDef sprite;
    s.read("name", sprite.sprite);
    s.read("layer", sprite.layer);
    s.read("order", sprite.order);
    s.read("flip_x", sprite.flipX);
    s.read("visible", sprite.visible);
    s.read("alpha", sprite.alpha, kUnit);
    s.read("scale", sprite.scale, kScale);
    return sprite;
}

// The "ui" flag does more than describe the collider: refuseAmbiguousNames demands a name of its
// own for an object that has it.
ColliderDef parseCollider(ContentSection& s) {
    ColliderDef collider;
    // Box2D aborts on degenerate or overflowing polygons: refuse them here rather than during play.
    s.read("size", collider.size, kSize);
    s.read("offset", collider.offset, kCoordinate);
    s.read("trigger", collider.trigger);
    s.read("enabled", collider.enabled);
    s.read("ui", collider.uiOnly);
    return collider;
}

// The type starts as "dynamic", so a body without the key passes through the same comparisons as
// one that spells it out. The rule that a particle's collider must be a trigger involves two
// sections, so validateObject checks it.
BodyDef parseBody(ContentSection& s) {
    BodyDef body;
    std::string type = "dynamic";
    s.read("type", type);
    if (type == "static") body.type = BodyType::Static;
    else if (type == "kinematic") body.type = BodyType::Kinematic;
    else if (type == "dynamic") body.type = BodyType::Dynamic;
    else if (type == "particle") body.type = BodyType::Particle;
    else s.fail("type", "expected \"static\", \"kinematic\", \"dynamic\" or \"particle\"");
    s.read("gravity_scale", body.gravityScale, kGravityScale);
    s.read("linear_damping", body.linearDamping, kDamping);
    s.read("density", body.density, kPositive);
    s.read("friction", body.friction, kFriction);
    s.read("fixed_rotation", body.fixedRotation);
    s.read("bullet", body.bullet);
    return body;
}

// Parameters are kept as pairs of name and integer, in the order the JSON object yields them. The
// set name is only stored here and is looked up in validateObject.
AnimatorDef parseAnimator(ContentSection& s) {
    AnimatorDef animator;
    s.read("set", animator.set);
    s.section("parameters", [&](ContentSection& parameters) {
        for (const auto& [name, value] : parameters.all().items())
            animator.parameters.emplace_back(name, s.reader().integer(value, parameters.field(name)));
    });
    return animator;
}

TextDef parseText(ContentSection& s) {
    TextDef text;
    s.read("value", text.value);
    s.read("size", text.size, kTextSize);
    s.read("color", text.color);
    s.read("outline", text.outline);
    s.read("offset", text.offset, kCoordinate);
    s.read("layer", text.layer);
    s.read("order", text.order);
    return text;
}

// The field values stay raw JSON, because their types are known only to the behaviour class. Here
// they need only form an object; validateObject checks each one against the class's field
// catalogue.
BehaviourDef parseBehaviour(ContentSection& s) {
    BehaviourDef behaviour;
    behaviour.className = s.required("class");
    if (const json* fields = s.find("fields")) behaviour.fields = s.reader().object(*fields, behaviour.className);
    return behaviour;
}

/// A tap, a lookup by name or a field means the first object of its name, so a button or an object with
/// behaviours must have a name of its own in its scene. Plain scenery may share one (rows of tiles do).
void refuseAmbiguousNames(const SceneDef& scene) {
    auto distinct = [](const ObjectDef& def) {
        return !def.behaviours.empty() || (def.collider && def.collider->uiOnly);
    };
    // The names are gathered in one pass over the scene's finished objects, so names inherited
    // from a template count too.
    std::map<std::string, const ObjectDef*> first;
    std::set<std::string> needOwnName;
    for (const auto& object : scene.objects) {
        const ObjectDef& def = object.def;
        const auto [seen, isNew] = first.emplace(def.name, &def);
        // Inserting before the test catches a clash in either order: a plain "Door" followed by a
        // button "Door" fails at the button, and the reverse fails at the plain one. Two plain
        // objects never enter the set and pass.
        if (distinct(def)) needOwnName.insert(def.name);
        if (!isNew && needOwnName.count(def.name))
            throw ContentError(def.origin, def.name, "",
                               "a second object of this name in scene \"" + scene.name +
                                   "\" (a button or an object with behaviours needs a name of its own)");
    }
}

}  // namespace

json Content::parseJson(std::string_view text, const std::string& origin) {
    auto malformed = [&origin](const std::string& problem) {
        return ContentError(origin, "", "", "malformed JSON: " + problem);
    };
    // The parser would end at a NUL and take the bytes after it for nothing.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw malformed("a NUL byte at offset " + std::to_string(nul));
    // A type outside the library's exception family, so the two catch clauses can tell the depth
    // limit from a syntax error.
    struct TooDeep {};
    try {
        return json::parse(text, [](int depth, json::parse_event_t event, json&) {
            const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
            // The outermost list or object opens at depth 0, so 64 levels occupy depths 0 to 63
            // and the opening of the 65th is refused. Throwing here stops the parse before the
            // deeper levels are built.
            if (opens && depth >= kMaxNesting) throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        throw malformed("lists and objects nested deeper than " + std::to_string(kMaxNesting) + " levels");
    } catch (const json::exception& e) {
        throw malformed(e.what());
    }
}

// The order of the steps is part of the contract. addScene checks the music track and expands
// parts, and sceneObject needs resolved templates, so these come before the scenes. Sprites and
// clips are looked up in validate, which must run last, when the scenes and templates are
// complete.
Content Content::loadDirectory(const std::filesystem::path& root, const BehaviourRegistry& registry) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        throw ContentError(root.string(), "", "", "content folder not found");
    Content content;
    content.root_ = root;
    for (const auto& file : filesIn(root / "sprites", ".png")) content.addSprite(file.stem().string());
    // A clip is a WAV or an Ogg Vorbis file, never both.
    std::vector<std::filesystem::path> clips = filesIn(root / "sounds", ".wav");
    // The two lists are joined so that one check covers both: "hit.wav" and "hit.ogg" share the
    // stem "hit", and the second is refused.
    for (const auto& file : filesIn(root / "sounds", ".ogg")) clips.push_back(file);
    for (const auto& file : clips) {
        const std::string name = file.stem().string();
        if (content.hasClip(name))
            throw ContentError(file.string(), "", "", "a second file for the sound clip \"" + name + "\"");
        content.addClip(name);
    }
    for (const auto& file : filesIn(root / "music", ".ogg")) content.addTrack(file.stem().string());
    for (const auto& file : filesIn(root / "animations", ".json"))
        content.addAnimations(readJsonFile(file), file.string());
    for (const auto& file : filesIn(root / "templates", ".json"))
        content.addTemplates(readJsonFile(file), file.string());
    for (const auto& file : filesIn(root / "parts", ".json"))
        content.addPart(file.stem().string(), readJsonFile(file), file.string());
    for (const auto& file : filesIn(root / "scenes", ".json")) content.addScenes(readJsonFile(file), file.string());
    content.validate(registry);
    return content;
}

// The outer reader speaks for the file as a whole; each entry gets a reader of its own, so that an
// error inside names the animation set it belongs to.
void Content::addAnimations(const json& document, const std::string& origin) {
    const ContentReader file{origin, ""};
    ContentSection::parse(document, file, "", [&](ContentSection& top) {
        for (const auto& entry : top.list("animations")) {
            const ContentReader r{origin, nameIn(entry)};
            ContentSection::parse(entry, r, "", [&](ContentSection& s) { addAnimationSet(s); });
        }
    });
}

// Builds the whole set locally and stores it at the end, so a set that fails halfway leaves
// nothing behind. Frames are kept as sprite names and are checked against the known sprites in
// validate.
void Content::addAnimationSet(ContentSection& s) {
    AnimationSet set;
    set.name = s.required("name");
    if (animations_.count(set.name)) s.fail("name", "animation set defined twice");
    const bool hasStates = s.section("states", [&](ContentSection& states) {
        for (const auto& [state, clipJson] : states.all().items()) {
            AnimationClip clip;
            const int value = stateNumber(state, states);
            states.section(state, [&](ContentSection& c) {
                for (const auto& frame : c.list("frames"))
                    clip.frames.push_back(s.reader().string(frame, c.field("frames")));
                if (clip.frames.empty()) c.fail("frames", "expected a non-empty list of sprite names");
                c.read("fps", clip.fps, kFrameRate);
                c.read("loop", clip.loop);
            });
            set.clips.emplace(value, std::move(clip));
        }
    });
    if (!hasStates) s.fail("states", "expected {\"0\": {...}, ...}");
    // The origin is stored first because the next line moves `set` away. validate needs it to name
    // the file of a set with an unknown sprite.
    animationOrigins_.emplace(set.name, s.reader().origin());
    animations_.emplace(set.name, std::move(set));
}

// Resolves a template's chain of bases from the root down and caches each result, so a base shared
// by many templates is merged once. `visiting` holds the names being resolved on the current path;
// the caller starts with an empty set.
const json& Content::resolvedTemplateJson(const std::string& name, const std::string& origin,
                                          std::set<std::string>& visiting) {
    if (auto it = resolvedTemplates_.find(name); it != resolvedTemplates_.end()) return it->second;
    const auto raw = rawTemplates_.find(name);
    if (raw == rawTemplates_.end()) throw ContentError(origin, name, "template", "unknown template");
    // With A derived from B and B from A, the second arrival at A finds its name already in the
    // set. Without this test the recursion would run on until the depth limit gave a less helpful
    // message.
    if (!visiting.insert(name).second)
        throw ContentError(origin, name, "template", "templates derive from each other in a loop");
    const json& own = raw->second;
    json merged = own;
    std::size_t bases = 0;
    if (own.contains("template")) {
        const ContentReader r{templateOrigins_[name], name};
        const std::string base = r.string(own["template"], "template");
        // Checked here as well as at the top of the call, so that the error names the template
        // that asks for the missing base.
        if (!rawTemplates_.count(base)) r.fail("template", "unknown template \"" + base + "\"");
        const std::string tooLong = "derives through more than " + std::to_string(kMaxTemplateChain) + " templates";
        // Checked on the way down too: each base is resolved first, one call deeper.
        if (visiting.size() > kMaxTemplateChain) r.fail("template", tooLong);
        // The bases are merged first and this template's own keys go on top, so the nearest
        // definition wins. "fields" is applied to the inherited behaviours here and is not copied
        // as a key.
        merged = mergeOverrides(resolvedTemplateJson(base, templateOrigins_[name], visiting), own, r);
        merged["name"] = name;
        // A cached base returns at once and leaves `visiting` short, so the check above cannot see
        // its length; this count can. If the cached base already has 32 bases of its own, this
        // template would have 33 and is refused.
        bases = templateBases_.at(base) + 1;
        if (bases > kMaxTemplateChain) r.fail("template", tooLong);
    }
    templateBases_.emplace(name, bases);
    visiting.erase(name);
    return resolvedTemplates_.emplace(name, std::move(merged)).first->second;
}

// Works in two passes: the file's templates are first registered raw, then resolved and parsed. A
// template may therefore derive from one further down in the same file, but a base in another file
// must be in one that sorts earlier.
void Content::addTemplates(const json& document, const std::string& origin) {
    const ContentReader file{origin, ""};
    std::vector<std::string> added;
    ContentSection::parse(document, file, "", [&](ContentSection& top) {
        for (const auto& entry : top.list("templates")) {
            const ContentReader r{origin, nameIn(entry)};
            const std::string name = ContentSection(entry, r).required("name");
            if (rawTemplates_.count(name)) r.fail("name", "template defined twice");
            rawTemplates_.emplace(name, entry);
            templateOrigins_.emplace(name, origin);
            added.push_back(name);
        }
    });
    for (const auto& name : added) {
        std::set<std::string> visiting;
        templates_[name] =
            std::make_unique<ObjectDef>(parseObject(resolvedTemplateJson(name, origin, visiting), origin));
    }
}

// A document without "instances" is one scene. With it, the document is a pattern: {"from": 1,
// "to": 20} adds twenty scenes, with "{n}" standing for 1 to 20. The scene name has to contain
// "{n}", or the second scene is refused as defined twice.
void Content::addScenes(const json& document, const std::string& origin) {
    const ContentReader file{origin, ""};
    file.object(document, "");
    if (!document.contains("instances")) {
        addScene(document, origin);
        return;
    }
    int from = 0;
    int to = 0;
    ContentSection::parse(document["instances"], file, "instances", [&](ContentSection& range) {
        if (!range.find("from") || !range.find("to")) range.fail("", "expected {\"from\": N, \"to\": M}");
        range.read("from", from);
        range.read("to", to);
    });
    // Computed in long long because the difference of two ints can overflow an int. A reversed
    // range such as 5 to 3 gives -1 and fails the test for at least one scene.
    const long long count = static_cast<long long>(to) - from + 1;
    if (count < 1 || count > kMaxFamilySize)
        file.fail("instances", "expected from 1 to " + std::to_string(kMaxFamilySize) + " scenes, from <= to");
    json scene = document;
    scene.erase("instances");
    // The end is tested before the increment, so a `to` equal to the greatest int does not
    // overflow `n`.
    for (int n = from;; ++n) {
        addScene(substitute(scene, n), origin);
        if (n == to) break;
    }
}

// Collects the object entries first and builds them afterwards, so the limit on their number is
// applied before the work is done. Objects of included parts come ahead of the scene's own, in the
// order of "include".
void Content::addScene(const json& document, const std::string& origin) {
    ContentReader r{origin, ""};
    auto scene = std::make_unique<SceneDef>();
    scene->origin = origin;
    // Each object with the file it comes from: a part's objects are reported against the part.
    std::vector<std::pair<const json*, std::string>> entries;
    ContentSection::parse(document, r, "", [&](ContentSection& s) {
        scene->name = s.required("name");
        // From here on, messages from this reader name the scene; until the name has been read
        // they can name only the file.
        r.setObject("scene " + scene->name);
        if (scenes_.count(scene->name)) s.fail("name", "scene defined twice");
        s.section("camera", [&](ContentSection& camera) {
            camera.read("center", scene->camera.center, kCoordinate);
            camera.read("height", scene->camera.height, kSize);
            camera.read("min_width", scene->camera.minWidth, kSize);
        });
        s.read("music", scene->music);
        if (!scene->music.empty() && !hasTrack(scene->music))
            s.fail("music", "no track file " + (root_ / "music" / (scene->music + ".ogg")).string());
        // Parts (content/parts/<name>.json, {"objects": [...]}) put the same group of objects into many scenes.
        for (const auto& part : s.list("include")) {
            const std::string partName = r.string(part, "include");
            const auto it = parts_.find(partName);
            if (it == parts_.end()) r.fail("include", "unknown part \"" + partName + "\"");
            const std::string partOrigin = it->second.origin + " (included by scene \"" + scene->name + "\")";
            for (const auto& entry : it->second.objects) entries.emplace_back(&entry, partOrigin);
        }
        // Entries are held by address, not copied, so `document` and the parts must stay in place
        // until the objects are built below.
        for (const auto& entry : s.list("objects")) entries.emplace_back(&entry, origin);
        if (entries.size() > kMaxSceneObjects)
            r.fail("", "builds " + std::to_string(entries.size()) + " objects; a scene may build at most " +
                           std::to_string(kMaxSceneObjects));
    });
    for (const auto& [entry, from] : entries) scene->objects.push_back(sceneObject(*entry, from));
    refuseAmbiguousNames(*scene);
    scenes_.emplace(scene->name, std::move(scene));
}

// An entry without a template, or one that is not an object at all, goes straight to parseObject,
// which reports what is wrong with it. With a template, the entry's keys are laid over the
// resolved JSON, so an entry without a name takes the template's.
SceneObjectDef Content::sceneObject(const json& entry, const std::string& origin) const {
    SceneObjectDef object;
    if (!entry.is_object() || !entry.contains("template")) {
        object.def = parseObject(entry, origin);
        return object;
    }
    const ContentReader r{origin, nameIn(entry)};
    const std::string base = r.string(entry["template"], "template");
    object.source = findTemplate(base);
    if (!object.source) r.fail("template", "unknown template \"" + base + "\"");
    // The lookup with at() cannot fail: addTemplates stores a parsed template only after its
    // resolved JSON is in the cache.
    object.def = parseObject(mergeOverrides(resolvedTemplates_.at(base), entry, r), origin);
    return object;
}

// Serves templates and scene objects alike, after merging. It checks shapes and ranges but no
// references, since other content may not be loaded yet.
ObjectDef Content::parseObject(const json& j, const std::string& origin) const {
    const ContentReader r{origin, nameIn(j)};
    ObjectDef def;
    def.origin = origin;
    ContentSection::parse(j, r, "", [&](ContentSection& s) {
        def.name = s.required("name");
        s.read("tag", def.tag);
        s.read("active", def.active);
        s.read("position", def.position, kCoordinate);
        s.read("rotation", def.rotation);
        s.read("audio_source", def.audioSource);
        // Each optional part is set only when its section is read, and validateObject later tests
        // these optionals to see what the object has.
        s.section("sprite", [&](ContentSection& sprite) { def.sprite = parseSprite(sprite); });
        s.section("collider", [&](ContentSection& collider) { def.collider = parseCollider(collider); });
        s.section("body", [&](ContentSection& body) { def.body = parseBody(body); });
        s.section("animator", [&](ContentSection& animator) { def.animator = parseAnimator(animator); });
        s.section("text", [&](ContentSection& text) { def.text = parseText(text); });
        for (const auto& b : s.list("behaviours"))
            ContentSection::parse(b, r, "behaviours", [&](ContentSection& behaviour) {
                def.behaviours.push_back(parseBehaviour(behaviour));
            });
    });
    return def;
}

// Templates are checked without a scene, so their object references wait until a scene uses them.
// Scene objects are checked in merged form, including what they took from a template.
void Content::validate(const BehaviourRegistry& registry) const {
    for (const auto& [name, set] : animations_)
        for (const auto& [state, clip] : set.clips)
            for (const auto& frame : clip.frames)
                if (!hasSprite(frame))
                    throw ContentError(animationOrigins_.at(name), name, "states." + std::to_string(state),
                                       "unknown sprite \"" + frame + "\"");
    for (const auto& [name, def] : templates_) validateObject(*def, nullptr, registry);
    for (const auto& [name, scene] : scenes_)
        for (const auto& object : scene->objects) validateObject(object.def, scene.get(), registry);
}

void Content::validateObject(const ObjectDef& def, const SceneDef* scene, const BehaviourRegistry& registry) const {
    const ContentReader r{def.origin, scene ? scene->name + "/" + def.name : def.name};
    if (def.sprite && !def.sprite->sprite.empty() && !hasSprite(def.sprite->sprite))
        r.fail("sprite.name", "unknown sprite \"" + def.sprite->sprite + "\"");
    if (def.animator && !def.animator->set.empty() && !findAnimation(def.animator->set))
        r.fail("animator.set", "unknown animation set \"" + def.animator->set + "\"");
    if (def.body && def.body->type == BodyType::Particle && def.collider && !def.collider->trigger)
        r.fail("collider.trigger", "a particle touches nothing, so its collider must be a trigger");
    // Dereferences `scene`, so it may be called only after the null test in checkObjectName.
    auto objectsNamed = [scene](const std::string& name) {
        return std::count_if(scene->objects.begin(), scene->objects.end(),
                             [&](const SceneObjectDef& o) { return o.def.name == name; });
    };
    for (const auto& behaviour : def.behaviours) {
        const std::string& cls = behaviour.className;
        // The instance exists only to be asked for its fields: it fills the catalogue with their
        // kinds and access and is attached to no object.
        auto instance = registry.create(cls);
        if (!instance) r.fail("behaviours", "unknown behaviour class \"" + cls + "\"");
        FieldCatalog catalog;
        instance->fields(catalog);
        for (const auto& [field, value] : behaviour.fields.items()) {
            const std::string where = cls + "." + field;
            const auto it = catalog.fields.find(field);
            if (it == catalog.fields.end()) r.fail(where, "unknown field");
            if (it->second.access != Access::Public) r.fail(where, "private field cannot be set");
            // Even in a template the value must be a string. In a scene the name must match
            // exactly one object, because a reference to a shared name would be ambiguous.
            auto checkObjectName = [&](const json& v) {
                const std::string name = r.string(v, where);
                if (!scene) return;
                const long named = objectsNamed(name);
                if (named == 0) r.fail(where, "no object \"" + name + "\" in this scene");
                if (named > 1)
                    r.fail(where, "\"" + name + "\" names " + std::to_string(named) + " objects in this scene");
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
                    // Null is accepted for a single object, as it is for templates, clips and
                    // sprites, and stands for no reference. A list has no such case: null is
                    // refused, while an empty list passes.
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

// The entries are copied and stay unparsed until a scene includes them, so a mistake inside one is
// reported by the including scene, and a part that no scene includes has its objects left
// unchecked.
void Content::addPart(const std::string& name, const json& document, const std::string& origin) {
    const ContentReader r{origin, ""};
    if (parts_.count(name)) r.fail("", "part \"" + name + "\" defined twice");
    ContentSection::parse(document, r, "", [&](ContentSection& s) {
        parts_.emplace(name, Part{s.list("objects"), origin});
    });
}

// Returns null for an unknown name. Templates are held through unique_ptr, so the address stays
// good when the map grows or the Content is moved, which the `source` pointers of scene objects
// depend on.
const ObjectDef* Content::findTemplate(const std::string& name) const {
    const auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

const SceneDef* Content::findScene(const std::string& name) const {
    const auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

// Here the set lives in the map itself, so the pointer is good only as long as its entry is.
const AnimationSet* Content::findAnimation(const std::string& name) const {
    const auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

// The names are copies, so the list may outlive the Content.
std::vector<std::string> Content::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, scene] : scenes_) names.push_back(name);
    return names;
}

}  // namespace engine
