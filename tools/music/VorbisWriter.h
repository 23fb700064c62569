#pragma once

#include <string>
#include <vector>

namespace music {

/// Vorbis quality of every track (libvorbis' -0.1 .. 1 scale): about 60 kbit/s for mono 44.1 kHz.
inline constexpr float kQuality = 0.1f;

/// Encodes mono samples as an Ogg Vorbis file in memory. The stream's serial number is `serial` and the
/// only comment is the title, so the same samples always give the same bytes (for one libvorbis version).
/// Throws std::runtime_error when libvorbis refuses the settings.
std::vector<unsigned char> encodeVorbis(const std::vector<float>& samples, int sampleRate, int serial,
                                        const std::string& title);

}  // namespace music
