// hopshot-music: renders the tracks written as text in tools/music/tracks/ into content/music/*.ogg.
//
//   hopshot-music            rebuild every track
//   hopshot-music --check    exit 1 naming each committed track that differs from what its text makes
//   --root DIR               the repository (default: the one this program was built from)

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/music/Synth.h"
#include "tools/music/Track.h"
#include "tools/music/VorbisWriter.h"

namespace fs = std::filesystem;

namespace {

// The Ogg stream serial number, fixed per track name so the files repeat and no two tracks share one.
int serialFor(const std::string& name) {
    // FNV-1a in 32 bits, where the multiplication wraps by design. Reading the name as unsigned
    // char gives the same hash whether or not plain char is signed, and the mask keeps the result
    // from being negative as an int.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash & 0x7fffffffu);
}

std::vector<unsigned char> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as empty. Encoded tracks are never empty, as they hold at
    // least the headers, so --check counts a missing track as stale.
    return {std::istreambuf_iterator<char>(in), {}};
}

int usage() {
    std::fputs("usage: hopshot-music [--check] [--root DIR]\n", stderr);
    return 2;
}

}  // namespace

// Exits with 0 when all is in order, 1 when a track is stale or has no source, and 2 for bad
// arguments, unusable sources or a failed write.
int main(int argc, char** argv) {
    bool check = false;
    fs::path root = HOPSHOT_SOURCE_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") check = true;
        else if (arg == "--root" && i + 1 < argc) root = argv[++i];
        else return usage();
    }
    const fs::path sources = root / "tools" / "music" / "tracks";
    const fs::path dest = root / "content" / "music";
    std::vector<fs::path> files;
    // Passing an error code makes a missing directory end up in the message below instead of an
    // exception.
    std::error_code error;
    for (const auto& item : fs::directory_iterator(sources, error))
        if (item.path().extension() == ".txt") files.push_back(item.path());
    if (error || files.empty()) {
        std::fprintf(stderr, "hopshot-music: no track sources in %s\n", sources.c_str());
        return 2;
    }
    // Directory order is unspecified; sorting keeps the order of the messages the same on each
    // run.
    std::sort(files.begin(), files.end());

    int stale = 0;
    std::vector<std::string> names;
    for (const fs::path& file : files) {
        music::Track track;
        try {
            track = music::readTrack(file);
        } catch (const music::TrackError& e) {
            std::fprintf(stderr, "hopshot-music: %s\n", e.what());
            return 2;
        }
        // Recorded in both modes, for the search for leftover tracks at the end.
        names.push_back(track.name);
        // --check does the full render and encode as well, and compares bytes. This works only
        // while both steps are deterministic, so nothing random or time-based may enter them.
        const std::vector<unsigned char> ogg =
            music::encodeVorbis(music::render(track), music::kSampleRate, serialFor(track.name), track.name);
        const fs::path target = dest / (track.name + ".ogg");
        // At tempo 120 a step is 5513 samples (5512.5 rounded), so 64 steps give 352832 / 44100,
        // printed as 8.00 s.
        const double seconds = static_cast<double>(track.steps) * music::samplesPerStep(track) / music::kSampleRate;
        if (check) {
            if (readFile(target) != ogg) {
                std::fprintf(stderr, "stale track, run hopshot-music: content/music/%s.ogg\n", track.name.c_str());
                ++stale;
            }
            // Checking goes on to the next track, so one run names every stale one and writes
            // nothing.
            continue;
        }
        fs::create_directories(dest);
        std::ofstream out(target, std::ios::binary);
        out.write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
        if (!out) {
            std::fprintf(stderr, "hopshot-music: cannot write %s\n", target.c_str());
            return 2;
        }
        std::printf("content/music/%s.ogg: %.2f s, %zu bytes\n", track.name.c_str(), seconds, ogg.size());
    }
    // Runs after a rebuild too: a leftover .ogg whose text was removed or renamed is reported, not
    // deleted, and makes the exit code 1.
    for (const auto& item : fs::directory_iterator(dest, error)) {
        const std::string name = item.path().stem().string();
        if (item.path().extension() == ".ogg" && std::find(names.begin(), names.end(), name) == names.end()) {
            std::fprintf(stderr, "track without a source in tools/music/tracks: content/music/%s.ogg\n", name.c_str());
            ++stale;
        }
    }
    if (check && stale == 0) std::printf("music tracks up to date\n");
    return stale == 0 ? 0 : 1;
}
