#include "engine/sdl/LocalAdService.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioOutput.h"

namespace engine {

void LocalAdService::initialize(const std::string& gameId, bool /*testMode*/) { gameId_ = gameId; }

bool LocalAdService::isReady() const { return gameId_.has_value() && !showing_ && reloadLeft_ <= 0.0; }

void LocalAdService::show(const std::string& placement, ResultCallback onResult) {
    if (!isReady()) {
        failed_ = std::move(onResult);
        if (!failed_) failed_ = [](ShowResult) {};
        return;
    }
    showing_ = Showing{placement, std::move(onResult)};
    audio_.play(kJingle);
}

void LocalAdService::update(double seconds) {
    if (failed_) {
        ResultCallback callback;
        callback.swap(failed_);
        callback(ShowResult::Failed);
    }
    if (!showing_) {
        reloadLeft_ = std::max(0.0, reloadLeft_ - seconds);
        return;
    }
    if (showing_->skipped) return close(ShowResult::Skipped);
    showing_->elapsed += seconds;
    if (showing_->elapsed >= kDuration - kTolerance) close(ShowResult::Finished);
}

void LocalAdService::skip() {
    if (skippable()) showing_->skipped = true;
}

void LocalAdService::holdSkip(bool held) {
    if (showing_) showing_->skipHeld = held && skippable();
}

int LocalAdService::secondsLeft() const {
    if (!showing_) return 0;
    return static_cast<int>(std::ceil(kDuration - showing_->elapsed - kTolerance));
}

void LocalAdService::close(ShowResult result) {
    ResultCallback callback = std::move(showing_->onResult);
    showing_.reset();
    // Like a real network, the next advert needs loading: a game that asks again at once (the in-level
    // controller does, until its scene changes) is told "not ready" instead of showing a second advert.
    reloadLeft_ = kReloadSeconds;
    if (callback) callback(result);
}

}  // namespace engine
