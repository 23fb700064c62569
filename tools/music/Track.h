#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace music {

/// The four voices a track can use.
enum class Instrument { Square, Triangle, Bass, Noise };

/// One note (or drum hit) of a voice: `pitch` is a MIDI note number (60 = middle C), or for the noise
/// voice the drum: 0 kick, 1 snare, 2 hat. Rests are not stored; `start` and `steps` count sixteenth notes.
struct Note {
    int start = 0;
    int steps = 1;
    int pitch = 0;
};

struct Voice {
    Instrument instrument = Instrument::Square;
    int gainPercent = 100;
    std::vector<Note> notes;
    int steps = 0;  ///< the voice's whole length in sixteenth notes, rests included
};

/// A track as its text file describes it; every voice has the same length, which is the loop's.
struct Track {
    std::string name;
    int tempo = 120;  ///< quarter notes a minute
    std::vector<Voice> voices;
    int steps = 0;  ///< the loop's length in sixteenth notes
};

/// A fault in a track file, with the file and line.
class TrackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a track file (the format is in tools/README.md). Throws TrackError naming the file and line.
Track readTrack(const std::filesystem::path& file);

}  // namespace music
