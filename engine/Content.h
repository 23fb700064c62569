#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/AnimationSet.h"
#include "engine/ObjectDef.h"
#include "engine/SceneDef.h"

namespace engine {

class BehaviourRegistry;
class ContentSection;

/// Every object template, scene, animation set, sprite and sound clip of the game, read at start-up.
///
/// Layout under the content root: templates/*.json ({"templates": [...]}), parts/*.json ({"objects": [...]}),
/// scenes/*.json (one scene each, or a family with "instances" {"from", "to"} where "{n}" stands for the
/// number), animations/*.json ({"animations": [...]}), sprites/*.png, sounds/*.wav and *.ogg (one file a
/// clip), music/*.ogg.
/// Every loading function throws ContentError naming the file, the object and the field: each value is
/// checked for its kind and range as it is read (finite numbers, sizes the physics accepts, integers
/// within int, families of at most 1000 scenes), and keys that nothing reads are refused. Bounds keep
/// hostile content from taking the stack or the memory: files of at most 16 MiB, nesting of at most 64
/// levels, templates derived through at most 32 others, scenes of at most 500 objects. Anything in a
/// content folder with a content file's extension must be a readable regular file; a button or an object
/// with behaviours must have a name of its own in its scene, and a field must name one object.
class Content {
public:
    /// Reads a whole content folder and validates it against the registry.
    static Content loadDirectory(const std::filesystem::path& root, const BehaviourRegistry& registry);
    /// A content file's text as JSON; throws ContentError naming `origin` when it is malformed, holds a NUL
    /// byte, a number beyond double or lists and objects nested deeper than 64 levels.
    static nlohmann::json parseJson(std::string_view text, const std::string& origin);

    void addSprite(const std::string& name) { sprites_.insert(name); }
    void addClip(const std::string& name) { clips_.insert(name); }
    /// A music track scenes may name; add tracks before the scenes.
    void addTrack(const std::string& name) { tracks_.insert(name); }
    void addAnimations(const nlohmann::json& document, const std::string& origin);
    void addTemplates(const nlohmann::json& document, const std::string& origin);
    /// A named group of scene objects that scenes list under "include" (before their own objects).
    void addPart(const std::string& name, const nlohmann::json& document, const std::string& origin);
    /// Scenes must come after the templates and parts they use.
    void addScenes(const nlohmann::json& document, const std::string& origin);
    /// Checks every behaviour, field value and reference; call once everything is added.
    void validate(const BehaviourRegistry& registry) const;

    const ObjectDef* findTemplate(const std::string& name) const;
    const SceneDef* findScene(const std::string& name) const;
    const AnimationSet* findAnimation(const std::string& name) const;
    bool hasSprite(const std::string& name) const { return sprites_.count(name) != 0; }
    bool hasClip(const std::string& name) const { return clips_.count(name) != 0; }
    bool hasTrack(const std::string& name) const { return tracks_.count(name) != 0; }
    std::vector<std::string> sceneNames() const;
    const std::filesystem::path& root() const { return root_; }

private:
    const nlohmann::json& resolvedTemplateJson(const std::string& name, const std::string& origin,
                                               std::set<std::string>& visiting);
    void addAnimationSet(ContentSection& entry);
    ObjectDef parseObject(const nlohmann::json& json, const std::string& origin) const;
    SceneObjectDef sceneObject(const nlohmann::json& entry, const std::string& origin) const;
    void addScene(const nlohmann::json& json, const std::string& origin);
    void validateObject(const ObjectDef& def, const SceneDef* scene, const BehaviourRegistry& registry) const;

    std::filesystem::path root_;
    std::map<std::string, nlohmann::json> rawTemplates_;
    std::map<std::string, std::string> templateOrigins_;
    std::map<std::string, nlohmann::json> resolvedTemplates_;
    std::map<std::string, std::size_t> templateBases_;  ///< how many templates each derives through
    std::map<std::string, std::unique_ptr<ObjectDef>> templates_;
    std::map<std::string, std::unique_ptr<SceneDef>> scenes_;
    struct Part {
        nlohmann::json objects;
        std::string origin;
    };
    std::map<std::string, Part> parts_;
    std::map<std::string, AnimationSet> animations_;
    std::map<std::string, std::string> animationOrigins_;  ///< the file of each animation set
    std::set<std::string> sprites_;
    std::set<std::string> clips_;
    std::set<std::string> tracks_;
};

}  // namespace engine
