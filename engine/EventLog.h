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
    int frame = 0;
    std::vector<Clip> clips;
    std::vector<int> vibrations;
    std::vector<Advert> adverts;
    int quitFrame = 0;  ///< 0 while the app has not been asked to quit
    bool soundPaused = false;
};

}  // namespace engine
