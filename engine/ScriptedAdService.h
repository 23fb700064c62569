#pragma once

#include <optional>
#include <vector>

#include "engine/AdService.h"
#include "engine/EventLog.h"

namespace engine {

/// An ad service whose availability and outcome are set in advance. A shown advert closes at once; its
/// result reaches the game at the start of the next frame. Like the window's service it is not ready while
/// an advert shows (it covers the screen until its result is delivered) nor for kReloadSeconds after.
class ScriptedAdService final : public AdService {
public:
    enum class Availability { Ready, NotReady, Unsupported };
    static constexpr double kReloadSeconds = 3.0;  ///< seconds, counted by update(), before the next is ready

    ScriptedAdService(EventLog& log, Availability availability, ShowResult result)
        : log_(log), availability_(availability), result_(result) {}

    bool isSupported() const override { return availability_ != Availability::Unsupported; }
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady() const override { return availability_ == Availability::Ready && !showing_ && reloadLeft_ <= 0.0; }
    void show(const std::string& placement, ResultCallback onResult) override;
    void update(double seconds) override;
    bool blocking() const override { return showing_; }

    /// The last initialise call's arguments, if any.
    const std::optional<std::string>& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

private:
    EventLog& log_;
    Availability availability_;
    ShowResult result_;
    std::optional<std::string> gameId_;
    bool testMode_ = false;
    bool showing_ = false;                 // an advert was shown; it closes at the next update
    ResultCallback shownResult_;           // its callback, given the scripted result then
    std::vector<ResultCallback> refused_;  // shows asked while not ready: Failed at the next update
    double reloadLeft_ = 0.0;              // seconds until the next advert is ready
};

}  // namespace engine
