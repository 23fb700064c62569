#include "engine/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A cut under a ten-thousandth (under 0.001 dB) is no cut.
constexpr float kNoCut = 1e-4f;

}  // namespace

Limiter::Limiter(int rate, int channels, float ceiling, float releaseSeconds)
    : channels_(static_cast<std::size_t>(std::max(channels, 1))),
      ceiling_(ceiling),
      keep_(std::exp(-1.0f / (static_cast<float>(std::max(rate, 1)) * releaseSeconds))) {}

void Limiter::process(float* samples, std::size_t count) {
    for (std::size_t at = 0; at + channels_ <= count; at += channels_) {
        float* frame = samples + at;
        float peak = 0.0f;
        for (std::size_t c = 0; c < channels_; ++c) peak = std::max(peak, std::fabs(frame[c]));
        if (cut_ > 0.0f) {
            cut_ *= keep_;
            if (cut_ < kNoCut) cut_ = 0.0f;
        }
        float gain = 1.0f - cut_;
        if (peak * gain > ceiling_) {
            // The gain that brings this frame's peak to the ceiling, rounded down so the product stays under it.
            gain = std::nextafter(ceiling_ / peak, 0.0f);
            cut_ = 1.0f - gain;
        }
        if (gain == 1.0f) continue;
        for (std::size_t c = 0; c < channels_; ++c) frame[c] *= gain;
    }
}

}  // namespace engine
