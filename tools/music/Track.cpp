/*
 * Reads a music track from a text file, line by line, and turns it into voices of timed notes that
 * the synthesiser can render. The first word of a line picks what happens: it sets the tempo,
 * stores a phrase, sets a voice's gain or adds notes to a voice. Note lines pass through two
 * stages: phrase references are first expanded into plain tokens, then each token is played onto
 * the end of its voice. Lines take effect in file order, so a phrase must stand above its first
 * use. Bad input ends in a TrackError instead of a partial track.
 */
#include "tools/music/Track.h"

#include <fstream>
#include <map>
#include <sstream>

namespace music {

namespace {

// Holds the position in the file, so that errors found deep in the parsing still name the right
// line.
struct Reader {
    std::string file;
    int line = 0;

    // Being noreturn lets callers go on after a failed check without a fallback value.
    [[noreturn]] void fail(const std::string& what) const {
        throw TrackError(file + ":" + std::to_string(line) + ": " + what);
    }

    // Both ends of the range are allowed. Text too large for an int throws inside stoi and is
    // reported as not a number.
    int number(const std::string& text, int low, int high, const std::string& what) const {
        size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(text, &used);
        } catch (const std::exception&) {
            fail(what + " \"" + text + "\" is not a number");
        }
        // stoi stops at the first character it can't use, so "12x" gives 12 with used at 2;
        // comparing with the full length rejects it.
        if (used != text.size() || value < low || value > high)
            fail(what + " \"" + text + "\" must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
        return value;
    }

    // "c5", "f#4", "bb3" as a MIDI note number; "k", "s", "h" as drums for the noise voice.
    int pitch(const std::string& text, Instrument instrument) const {
        // The drum numbers are not MIDI notes: addDrum in the synthesiser uses them as an index
        // into its table of lengths, so both must change together.
        if (instrument == Instrument::Noise) {
            static const std::map<std::string, int> drums{{"k", 0}, {"s", 1}, {"h", 2}};
            auto it = drums.find(text);
            if (it == drums.end()) fail("the noise voice plays k, s or h, not \"" + text + "\"");
            return it->second;
        }
        static const std::map<char, int> steps{{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5}, {'g', 7}, {'a', 9}, {'b', 11}};
        auto it = text.empty() ? steps.end() : steps.find(text[0]);
        if (it == steps.end()) fail("\"" + text + "\" is not a note (c4, f#5, bb3, ...)");
        int semitone = it->second;
        size_t at = 1;
        if (at < text.size() && text[at] == '#') {
            ++semitone;
            ++at;
        } else if (at + 1 < text.size() && text[at] == 'b') {  // "bb3" is b flat; "b3" plain b
            --semitone;
            ++at;
        }
        const int octave = number(text.substr(at), 1, 7, "octave of \"" + text + "\"");
        // Octave 4 starts at 60, so c4 is 60, f#5 is 12 * 6 + 6 = 78 and bb3 is 12 * 4 + 10 = 58.
        return 12 * (octave + 1) + semitone;
    }
};

// Refers to the caller's reader instead of copying it, so its errors carry the line being read at
// that moment.
struct Builder {
    Reader& reader;
    std::map<std::string, std::vector<std::string>> phrases;

    // Expands "@name" and "@name*N" into the phrase's tokens, recursively (a phrase may not use itself).
    void expand(const std::vector<std::string>& tokens, std::vector<std::string>& out, int depth = 0) const {
        if (depth > 8) reader.fail("phrases nest more than 8 deep (does one use itself?)");
        for (const std::string& token : tokens) {
            if (token.empty() || token[0] != '@') {
                out.push_back(token);
                continue;
            }
            const size_t star = token.find('*');
            // For "@riff*4" the star is at 5, so the name is the 4 characters after the "@".
            const std::string name = token.substr(1, star == std::string::npos ? std::string::npos : star - 1);
            const int times =
                star == std::string::npos ? 1 : reader.number(token.substr(star + 1), 1, 64, "repeat count");
            auto it = phrases.find(name);
            if (it == phrases.end()) reader.fail("unknown phrase \"" + name + "\"");
            for (int i = 0; i < times; ++i) expand(it->second, out, depth + 1);
        }
    }

    // "<pitch>[:<steps>]" or "r[:<steps>]" appended to the voice.
    void play(Voice& voice, const std::string& token) const {
        const size_t colon = token.find(':');
        const std::string what = token.substr(0, colon);
        const int steps = colon == std::string::npos ? 1 : reader.number(token.substr(colon + 1), 1, 64, "length");
        // The note starts at the voice's current length, so it must be added before that length
        // grows. With 8 steps so far, "c5:4" starts at 8 and leaves the voice at 12; a rest only
        // moves the length on.
        if (what != "r") voice.notes.push_back({voice.steps, steps, reader.pitch(what, voice.instrument)});
        voice.steps += steps;
    }
};

const std::map<std::string, Instrument>& instruments() {
    static const std::map<std::string, Instrument> names{{"square", Instrument::Square},
                                                         {"triangle", Instrument::Triangle},
                                                         {"bass", Instrument::Bass},
                                                         {"noise", Instrument::Noise}};
    return names;
}

}  // namespace

Track readTrack(const std::filesystem::path& file) {
    std::ifstream in(file);
    Reader reader{file.string()};
    if (!in) reader.fail("cannot read the track");
    Track track;
    track.name = file.stem().string();
    Builder builder{reader, {}};
    // Keeps indexes, not pointers, because adding a voice can move the others in memory.
    std::map<Instrument, size_t> voiceOf;
    std::string text;
    while (std::getline(in, text)) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file,
        // starting at 1.
        ++reader.line;
        // A comment starts with '#' after a space or at the start of the line ("f#4" is a note).
        for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1))
            if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\t') {
                text.erase(at);
                break;
            }
        std::istringstream words(text);
        std::string keyword;
        if (!(words >> keyword)) continue;
        std::vector<std::string> rest;
        for (std::string word; words >> word;) rest.push_back(word);
        if (keyword == "tempo") {
            if (rest.size() != 1) reader.fail("tempo takes one number");
            // The lower limit also keeps samplesPerStep from dividing by zero. At 120 a step is
            // 5512.5 samples, rounded to 5513.
            track.tempo = reader.number(rest[0], 40, 300, "tempo");
        } else if (keyword == "phrase") {
            if (rest.empty()) reader.fail("phrase needs a name");
            const std::string name = rest[0];
            rest.erase(rest.begin());
            std::vector<std::string> tokens;
            // Expanded before the entry below is created, so a phrase naming itself on its first
            // line fails as unknown. What is stored is plain tokens: adding to a phrase later does
            // not change phrases that already used it.
            builder.expand(rest, tokens);
            auto& phrase = builder.phrases[name];
            // A repeated phrase line extends the phrase, so a long one can be split over several
            // lines.
            phrase.insert(phrase.end(), tokens.begin(), tokens.end());
        } else if (keyword == "gain") {
            if (rest.size() != 2 || !instruments().count(rest[0])) reader.fail("gain takes a voice and a percentage");
            const Instrument instrument = instruments().at(rest[0]);
            // The voice's own line must come first, since that is what creates the entry the gain
            // is stored in. The gain covers the whole voice, and a later gain line replaces it.
            if (!voiceOf.count(instrument)) reader.fail("gain for a voice that has no notes yet");
            track.voices[voiceOf[instrument]].gainPercent = reader.number(rest[1], 0, 200, "gain");
        } else if (auto it = instruments().find(keyword); it != instruments().end()) {
            if (!voiceOf.count(it->second)) {
                // The size before the push is the index the new voice will get.
                voiceOf[it->second] = track.voices.size();
                track.voices.push_back({it->second, 100, {}, 0});
            }
            // Later lines for the same instrument continue where its last one ended, so each
            // instrument has one voice.
            Voice& voice = track.voices[voiceOf[it->second]];
            std::vector<std::string> tokens;
            builder.expand(rest, tokens);
            for (const std::string& token : tokens) builder.play(voice, token);
        } else {
            reader.fail("unknown line \"" + keyword + "\" (tempo, phrase, gain, square, triangle, bass, noise)");
        }
    }
    reader.line = 0;
    if (track.voices.empty()) throw TrackError(reader.file + ": no voices");
    // The renderer sizes the loop from this one length, so every voice has to match the first.
    track.steps = track.voices.front().steps;
    for (const Voice& voice : track.voices)
        if (voice.steps != track.steps)
            throw TrackError(reader.file + ": voices differ in length (" + std::to_string(track.steps) + " and " +
                             std::to_string(voice.steps) + " sixteenths); the loop needs them equal");
    return track;
}

}  // namespace music
