#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

/// The frames shown for one value of the "State" parameter.
struct AnimationClip {
    std::vector<std::string> frames;  ///< sprite names, at least one
    float fps = 8.0f;                 ///< frames per second of frame time
    bool loop = true;                 ///< false: stays on the last frame
};

/// An animation set: one clip per State value. A State without a clip keeps the current sprite.
struct AnimationSet {
    std::string name;
    std::map<int, AnimationClip> clips;
};

}  // namespace engine
