#pragma once

#include <cstddef>

namespace engine {

/// The last stage of the mix: a peak limiter that keeps every sample of interleaved float frames within
/// ±ceiling. Where a frame would go over, the gain of all its channels falls at once to what that frame
/// needs; it then recovers towards 1 with the release time. Frames that never go over pass unchanged.
class Limiter {
public:
    /// `rate` frames a second of `channels` samples each; `ceiling` above 0; `releaseSeconds` above 0.
    Limiter(int rate, int channels, float ceiling, float releaseSeconds);

    /// Limits `count` samples (whole frames) in place.
    void process(float* samples, std::size_t count);
    /// The gain the next frame starts from (1 when nothing is held down).
    float gain() const { return 1.0f - cut_; }

private:
    std::size_t channels_;
    float ceiling_;
    float keep_;        // the share of the cut left after each frame of the release
    float cut_ = 0.0f;  // 1 minus the gain: kept on its own, as float steps near 1 are too coarse for it
};

}  // namespace engine
