#pragma once

#include <memory>
#include <optional>

#include "levels/ClearCheck.h"
#include "solver/GameContent.h"
#include "solver/MapCheck.h"

namespace solver {

/// The clear check without a thread (the browser's): each poll works on it for a slice of time, between
/// the game's frames.
class SlicedCheck : public levels::ClearCheck {
public:
    SlicedCheck(const engine::Content& content, const engine::BehaviourRegistry& registry);

    static std::unique_ptr<levels::ClearCheck> make(const engine::Content& content,
                                                    const engine::BehaviourRegistry& registry);

    void start(const levels::MapDesign& design, double budgetSeconds) override;
    /// Works on the check for about `sliceMs` (at most a frame of a play more), then reports.
    levels::CheckReport poll(double sliceMs) override;
    void cancel() override;

private:
    GameContent game_;
    std::optional<MapCheck> check_;
    levels::CheckReport report_;
};

}  // namespace solver
