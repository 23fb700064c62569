/*
 * Answers each show() from the preset result: show() only stores the callback, and the next
 * update() runs it, refusals first.
 */
#include "engine/ScriptedAdService.h"

#include <algorithm>

namespace engine {

void ScriptedAdService::initialize(const std::string& gameId, bool testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
}

void ScriptedAdService::show(const std::string& placement, ResultCallback onResult) {
    if (log_.keep) log_.adverts.push_back({log_.frame, placement});
    if (!isReady()) {
        if (onResult) refused_.push_back(std::move(onResult));
        return;
    }
    showing_ = true;
    shownResult_ = std::move(onResult);
}

void ScriptedAdService::update(double seconds) {
    std::vector<ResultCallback> refused;
    // Swapped out before the loop, so a callback that calls show() and is refused adds to the
    // emptied member, not to the list being walked.
    refused.swap(refused_);
    for (const ResultCallback& callback : refused) callback(ShowResult::Failed);
    if (!showing_) {
        reloadLeft_ = std::max(0.0, reloadLeft_ - seconds);
        return;
    }
    showing_ = false;
    reloadLeft_ = kReloadSeconds;
    // By now the reload wait is set, so a show() from inside this callback is refused.
    ResultCallback callback = std::move(shownResult_);
    shownResult_ = nullptr;
    if (callback) callback(result_);
}

}  // namespace engine
