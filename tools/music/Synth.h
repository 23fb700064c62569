#pragma once

#include <vector>

#include "tools/music/Track.h"

namespace music {

/// Output sample rate of every track, in Hz.
inline constexpr int kSampleRate = 44100;
/// Peak level of a rendered track, in dBFS (as the sound clips).
inline constexpr double kPeakDb = -3.0;

/// Renders one loop of the track as mono samples in [-1, 1], peak at kPeakDb. Sound that rings past the
/// loop's end (releases, drum tails) is added at its start, so the loop joins without a step.
std::vector<float> render(const Track& track);

/// Samples in one sixteenth note at the track's tempo (whole, so every loop is the same length).
int samplesPerStep(const Track& track);

}  // namespace music
