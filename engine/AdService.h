#pragma once

#include <functional>
#include <string>

namespace engine {

/// The outcome of a shown advert, with the values the game stores and compares.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

/// Full-screen video adverts. Results reach the game on its own thread, at the start of a frame, after
/// the advert has closed.
class AdService {
public:
    using ResultCallback = std::function<void(ShowResult)>;
    virtual ~AdService() = default;

    virtual bool isSupported() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    /// True when an advert can be shown now.
    virtual bool isReady() const = 0;
    /// Shows the named placement; `onResult` is called once when it closes.
    virtual void show(const std::string& placement, ResultCallback onResult) = 0;

    /// Called by the engine at the start of every frame with the real frame time: runs due callbacks.
    virtual void update(double seconds) = 0;
    /// True while an advert covers the screen: the scene's steps and physics wait.
    virtual bool blocking() const = 0;
};

}  // namespace engine
