#include "tools/music/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace music {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSampleRate;

double frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Softens the square's edges where the waveform jumps (a polynomial band-limited step), so high notes do
// not alias into whistles. `t` is the phase in [0, 1), `dt` the phase step per sample.
double blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double square(double phase, double dt) {
    double value = phase < 0.5 ? 1.0 : -1.0;
    value += blep(phase, dt);
    value -= blep(std::fmod(phase + 0.5, 1.0), dt);
    return value;
}

double triangle(double phase) { return 4.0 * std::fabs(phase - 0.5) - 1.0; }

// Attack, decay towards a sustain level while the key is held, then a straight release from there.
struct Envelope {
    double attack;
    double decay;  // time constant of the fall to sustain, in seconds
    double sustain;
    double release;

    double at(double t, double gate) const {
        auto held = [this](double s) {
            if (s < attack) return s / attack;
            return sustain + (1.0 - sustain) * std::exp(-(s - attack) / decay);
        };
        if (t < gate) return held(t);
        const double r = (t - gate) / release;
        return r >= 1.0 ? 0.0 : held(gate) * (1.0 - r);
    }
    double length(double gate) const { return gate + release; }
};

// A 15-bit shift register: the same noise every run.
class Noise {
public:
    double next() {
        const std::uint16_t bit = static_cast<std::uint16_t>((state_ ^ (state_ >> 1)) & 1u);
        state_ = static_cast<std::uint16_t>((state_ >> 1) | (bit << 14));
        return (state_ & 1u) ? 1.0 : -1.0;
    }

private:
    std::uint16_t state_ = 0x4a3d;
};

void addTone(std::vector<double>& mix, size_t at, const Note& note, Instrument instrument, int stepSamples,
             double gain) {
    static const Envelope lead{0.004, 0.15, 0.55, 0.05};
    static const Envelope soft{0.006, 0.30, 0.80, 0.08};
    static const Envelope low{0.003, 0.20, 0.70, 0.04};
    const Envelope& env = instrument == Instrument::Square ? lead : instrument == Instrument::Triangle ? soft : low;
    const double gate = note.steps * stepSamples * 0.9 / kRate;  // a small gap keeps repeated notes apart
    const double dt = frequency(note.pitch) / kRate;
    const size_t samples = static_cast<size_t>(env.length(gate) * kRate);
    double phase = 0.0;
    for (size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double value = 0.0;
        switch (instrument) {
            case Instrument::Square: value = square(phase, dt); break;
            case Instrument::Triangle: value = triangle(phase); break;
            default: value = 0.8 * triangle(phase) + 0.2 * square(phase, dt); break;
        }
        mix[(at + i) % mix.size()] += gain * env.at(t, gate) * value;
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
}

// Kick: a sine falling from 130 to 45 Hz; snare: noise over a low tone; hat: the noise's edges only.
void addDrum(std::vector<double>& mix, size_t at, int drum, double gain, Noise& noise) {
    const double seconds[] = {0.28, 0.20, 0.06};
    const size_t samples = static_cast<size_t>(seconds[drum] * kRate);
    double phase = 0.0;
    double last = 0.0;
    for (size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double onset = std::min(1.0, t / 0.001);
        const double tail = std::min(1.0, (seconds[drum] - t) / 0.01);  // ends at zero, not with a step
        double value = 0.0;
        if (drum == 0) {
            phase += (45.0 + 85.0 * std::exp(-t / 0.03)) / kRate;
            value = std::sin(2.0 * kPi * phase) * std::exp(-t / 0.09);
        } else if (drum == 1) {
            phase += 185.0 / kRate;
            value = 0.6 * noise.next() * std::exp(-t / 0.05) + 0.5 * std::sin(2.0 * kPi * phase) * std::exp(-t / 0.03);
        } else {
            const double n = noise.next();
            value = 0.5 * (n - last) * std::exp(-t / 0.012);
            last = n;
        }
        mix[(at + i) % mix.size()] += gain * onset * tail * value;
    }
}

// Loudness of each instrument at gain 100, so a plain track balances before any gain lines.
double baseLevel(Instrument instrument) {
    switch (instrument) {
        case Instrument::Square: return 0.22;
        case Instrument::Triangle: return 0.45;
        case Instrument::Bass: return 0.50;
        case Instrument::Noise: return 0.55;
    }
    return 0.0;
}

}  // namespace

int samplesPerStep(const Track& track) { return static_cast<int>(std::lround(kRate * 60.0 / (track.tempo * 4.0))); }

std::vector<float> render(const Track& track) {
    const int step = samplesPerStep(track);
    std::vector<double> mix(static_cast<size_t>(track.steps) * static_cast<size_t>(step), 0.0);
    Noise noise;
    for (const Voice& voice : track.voices) {
        const double gain = baseLevel(voice.instrument) * voice.gainPercent / 100.0;
        for (const Note& note : voice.notes) {
            const size_t at = static_cast<size_t>(note.start) * static_cast<size_t>(step);
            if (voice.instrument == Instrument::Noise) addDrum(mix, at, note.pitch, gain, noise);
            else addTone(mix, at, note, voice.instrument, step, gain);
        }
    }
    double peak = 0.0;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    const double scale = peak > 0.0 ? std::pow(10.0, kPeakDb / 20.0) / peak : 0.0;
    std::vector<float> out(mix.size());
    std::transform(mix.begin(), mix.end(), out.begin(), [scale](double s) { return static_cast<float>(s * scale); });
    return out;
}

}  // namespace music
