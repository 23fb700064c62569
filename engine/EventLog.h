#pragma once

#include <string>
#include <vector>

namespace engine {

/// What the headless services saw, each with the frame it happened in. The runner keeps `frame` current.
struct EventLog {
    struct Clip {
        int frame;
        std::string clip;
    };
    struct Advert {
        int frame;
        std::string placement;
    };
    /// "start", "stop", "pause" or "resume", and the track it concerns.
    struct Music {
        int frame;
        std::string event;
        std::string track;
    };
    int frame = 0;
    /// False: the lists stay empty (nobody will read them), so an endless run keeps its memory.
    bool keep = true;
    std::vector<Clip> clips;
    std::vector<Music> music;
    std::vector<int> vibrations;
    std::vector<Advert> adverts;
    int quitFrame = 0;  ///< 0 while the app has not been asked to quit
    bool soundPaused = false;
};

}  // namespace engine
