#pragma once

#include <optional>

#include "engine/AdService.h"
#include "engine/EventLog.h"

namespace engine {

/// An ad service whose availability and outcome are set in advance. A shown advert covers the screen
/// until its result reaches the game at the start of the next frame.
class ScriptedAdService final : public AdService {
public:
    enum class Availability { Ready, NotReady, Unsupported };

    ScriptedAdService(EventLog& log, Availability availability, ShowResult result)
        : log_(log), availability_(availability), result_(result) {}

    bool isSupported() const override { return availability_ != Availability::Unsupported; }
    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady() const override { return availability_ == Availability::Ready; }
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
    std::function<void()> pending_;  // the result of the advert shown last, delivered next frame
    bool showing_ = false;
};

}  // namespace engine
