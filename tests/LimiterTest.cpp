// The limiter at the end of the mix: a mix under its ceiling passes unchanged, sums past full scale stay
// under the ceiling from their first frame with both channels turned down alike, and the gain comes back
// to 1 after the release time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Limiter.h"

namespace {

constexpr int kRate = 44100;
constexpr float kCeiling = 0.891f;
constexpr float kRelease = 0.1f;

/// Stereo frames of a 440 Hz sine, `amplitude` on the left and half of it on the right.
std::vector<float> sine(float amplitude, float seconds) {
    std::vector<float> samples;
    const int frames = static_cast<int>(seconds * kRate);
    for (int i = 0; i < frames; ++i) {
        const float v = amplitude * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / kRate));
        samples.push_back(v);
        samples.push_back(v / 2.0f);
    }
    return samples;
}

float peak(const std::vector<float>& samples, std::size_t from = 0) {
    float p = 0.0f;
    for (std::size_t i = from; i < samples.size(); ++i) p = std::max(p, std::fabs(samples[i]));
    return p;
}

TEST(Limiter, PassesAMixUnderTheCeilingUnchanged) {
    engine::Limiter limiter(kRate, 2, kCeiling, kRelease);
    const std::vector<float> in = sine(0.88f, 0.5f);
    std::vector<float> out = in;
    limiter.process(out.data(), out.size());
    EXPECT_EQ(out, in);
    EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(Limiter, KeepsSumsPastFullScaleUnderTheCeiling) {
    for (const float amplitude : {0.9f, 1.5f, 6.0f, 40.0f}) {
        SCOPED_TRACE(amplitude);
        engine::Limiter limiter(kRate, 2, kCeiling, kRelease);
        const std::vector<float> in = sine(amplitude, 0.5f);
        std::vector<float> out = in;
        // In buffers of 1024 frames, as the mixer hands them over.
        for (std::size_t at = 0; at < out.size(); at += 2048)
            limiter.process(out.data() + at, std::min<std::size_t>(2048, out.size() - at));
        EXPECT_LE(peak(out), kCeiling);
        EXPECT_GT(peak(out), kCeiling * 0.99f) << "turned down no further than needed";
        for (std::size_t i = 0; i < out.size(); i += 2) {
            if (in[i] == 0.0f) continue;
            ASSERT_NEAR(out[i + 1] / out[i], 0.5f, 1e-4f) << "both channels share one gain, frame " << i / 2;
        }
    }
}

TEST(Limiter, RecoversAfterTheReleaseTime) {
    engine::Limiter limiter(kRate, 2, kCeiling, kRelease);
    std::vector<float> loud = sine(2.0f, 0.1f);
    limiter.process(loud.data(), loud.size());
    EXPECT_LT(limiter.gain(), 0.5f);

    // One release time later the gain has made about 63% of its way back; after ten it is 1 again.
    std::vector<float> quiet(static_cast<std::size_t>(kRelease * kRate) * 2, 0.0f);
    const float held = limiter.gain();
    limiter.process(quiet.data(), quiet.size());
    EXPECT_NEAR(limiter.gain(), 1.0f - (1.0f - held) * std::exp(-1.0f), 0.01f);
    for (int i = 0; i < 9; ++i) limiter.process(quiet.data(), quiet.size());
    EXPECT_EQ(limiter.gain(), 1.0f);
    const std::vector<float> in = sine(0.5f, 0.1f);
    std::vector<float> out = in;
    limiter.process(out.data(), out.size());
    EXPECT_EQ(out, in);
}

}  // namespace
