#include "engine/ScriptedAdService.h"

namespace engine {

void ScriptedAdService::initialize(const std::string& gameId, bool testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
}

void ScriptedAdService::show(const std::string& placement, ResultCallback onResult) {
    log_.adverts.push_back({log_.frame, placement});
    if (availability_ != Availability::Ready) {
        if (onResult) pending_ = [onResult] { onResult(ShowResult::Failed); };
        return;
    }
    showing_ = true;
    if (onResult) pending_ = [onResult, result = result_] { onResult(result); };
}

void ScriptedAdService::update(double /*seconds*/) {
    showing_ = false;
    if (!pending_) return;
    std::function<void()> callback;
    callback.swap(pending_);
    callback();
}

}  // namespace engine
