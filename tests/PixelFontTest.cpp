// The game's pixel font: it holds every character the game shows, draws lines pixel for pixel from its
// picture (outline, descenders, boxes for what it lacks), and a broken font file stops start-up naming it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/HeadlessSession.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Scene.h"
#include "engine/sdl/LoadError.h"
#include "engine/sdl/PixelFont.h"

namespace {

// Loads the shipped font, compares what it draws with pictures written as text, and then damages
// copies of it in a temporary directory to see how loading fails. The fixture starts SDL before
// each test body and shuts it down after, and each font is built inside the body, so its whole
// life falls between the two. pixels() turns a surface into rows of symbols, which lets a mismatch
// print as two pictures. The failure cases share one directory and reuse the same two file names,
// so their steps depend on what the step before left on disk.
const std::filesystem::path kFont = std::filesystem::path(HOPSHOT_CONTENT_DIR) / "fonts" / "hopshot.png";

// What a drawn line holds at each pixel: '.' transparent, 'W' the fill, 'o' the outline.
std::string pixels(SDL_Surface* s, SDL_Color fill, SDL_Color outline) {
    std::string out;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch in bytes, because a surface may pad its rows beyond 4 * w.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            // Reads four bytes per pixel in the memory order red, green, blue, alpha, so the
            // surface must have that 32-bit layout.
            const Uint8* p = row + 4 * x;
            const bool isFill = p[0] == fill.r && p[1] == fill.g && p[2] == fill.b && p[3] == 255;
            const bool isOutline = p[0] == outline.r && p[1] == outline.g && p[2] == outline.b && p[3] == outline.a;
            // Alpha 0 is tested first, so the colour left in a transparent pixel does not matter
            // and kNone never yields 'o'. A blended or otherwise unexpected pixel becomes '?',
            // which no expected picture contains.
            out += p[3] == 0 ? '.' : isFill ? 'W' : isOutline ? 'o' : '?';
        }
        out += '\n';
    }
    return out;
}

class PixelFontTest : public ::testing::Test {
protected:
    // With no flags SDL starts none of its subsystems, so no display or audio device is needed.
    PixelFontTest() { SDL_Init(0); }
    ~PixelFontTest() override { SDL_Quit(); }

    // The three channels differ within the fill and within the ring, so swapping red and blue
    // would show up as '?'.
    static constexpr SDL_Color kFill{250, 40, 30, 255};
    static constexpr SDL_Color kRing{10, 20, 90, 255};
    static constexpr SDL_Color kNone{0, 0, 0, 0};
};

// Every text of every scene as it stands after its first frames (the loading captions are written then),
// and the advert's countdown.
TEST_F(PixelFontTest, HasAGlyphForEveryCharacterTheGameShows) {
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    const engine::Content content = engine::Content::loadDirectory(HOPSHOT_CONTENT_DIR, registry);
    // The countdown's digits are put in by hand; the scenes add the rest. A set checks a text
    // shared by many scenes once.
    std::set<std::string> texts = {"0", "1", "2", "3", "4", "5"};
    for (const auto& name : content.sceneNames()) {
        // A new store for each scene keeps settings written in one from changing what the next one
        // shows.
        engine::MemorySettingsStore store;
        engine::HeadlessSession session(content, registry, store, {});
        session.start(name);
        for (int frame = 0; frame < 3; ++frame) session.runFrame();
        // Takes text from every listed object without asking whether it is active, which is how
        // hidden notices get in.
        for (const auto& object : session.scene().objects())
            if (const engine::TextRenderer* text = object->text(); text && !text->text().empty())
                texts.insert(text->text());
    }
    // Guards the collecting loop: if it gathered nothing, the glyph check below would still pass
    // on the digits alone.
    EXPECT_TRUE(texts.count("LEVEL 39")) << "the loading captions are among them";
    EXPECT_TRUE(texts.count("NOT ENOUGH COINS")) << "and the hidden notices";
    const engine::PixelFont font(kFont);
    for (const std::string& text : texts) {
        const std::u32string lacking = font.missing(text);
        // The count is streamed before std::hex, so it prints in decimal and only the code point
        // in hexadecimal.
        EXPECT_TRUE(lacking.empty()) << "\"" << text << "\" has " << lacking.size()
                                     << " character(s) the font lacks, the first U+" << std::hex
                                     << static_cast<unsigned>(lacking.empty() ? 0 : lacking[0]);
    }
}

TEST_F(PixelFontTest, DrawsALineFromTheGlyphsOfItsPicture) {
    const engine::PixelFont font(kFont);
    // The pictures below rest on these numbers: 7 rows down to the baseline and 2 more for
    // descenders.
    ASSERT_EQ(font.height(), 9);
    ASSERT_EQ(font.baseline(), 7);
    struct Case {
        const char* text;
        SDL_Color outline;
        const char* expected;
    };
    const Case cases[] = {
        // Capitals stand on the baseline: the line is 7 rows high. Letters are one pixel apart.
        {"HI", kNone,
         "##..##.####\n"
         "##..##..##.\n"
         "##..##..##.\n"
         "######..##.\n"
         "##..##..##.\n"
         "##..##..##.\n"
         "##..##.####\n"},
        // A descender makes it 9 rows high.
        {"g", kNone,
         "......\n"
         "......\n"
         ".#####\n"
         "##..##\n"
         "##..##\n"
         "##..##\n"
         ".#####\n"
         "....##\n"
         ".####.\n"},
        // An outline rings the ink one pixel wide, corners included, and widens the line by two.
        {"!", kRing,
         "oooo\n"
         "o##o\n"
         "o##o\n"
         "o##o\n"
         "o##o\n"
         "o##o\n"
         "oooo\n"
         "o##o\n"
         "oooo\n"},
        // A character the font lacks (and a stray byte) is an empty box four pixels wide.
        {"\xC3\xA9\xFF", kNone,
         "####.####\n"
         "#..#.#..#\n"
         "#..#.#..#\n"
         "#..#.#..#\n"
         "#..#.#..#\n"
         "#..#.#..#\n"
         "####.####\n"},
    };
    for (const Case& k : cases) {
        SDL_Surface* line = font.draw(k.text, kFill, k.outline);
        ASSERT_NE(line, nullptr) << k.text;
        std::string want = k.expected;
        // Expected pictures mark ink with '#', while pixels() writes 'W'; the other symbols are
        // the same in both.
        for (char& c : want) c = c == '#' ? 'W' : c;
        EXPECT_EQ(pixels(line, kFill, k.outline), want) << k.text;
        // The caller owns the drawn surface. The comparison above is an EXPECT, so a mismatch
        // still reaches this release.
        SDL_FreeSurface(line);
    }
    // Empty text gives null instead of an empty surface, so callers must check before using the
    // result.
    EXPECT_EQ(font.draw("", kFill, kRing), nullptr);
}

TEST_F(PixelFontTest, KnowsWhichCharactersItLacks) {
    const engine::PixelFont font(kFont);
    EXPECT_TRUE(font.covers("+3 LIVES: 99%"));
    EXPECT_TRUE(font.covers("\xE2\x99\xA5 x2"));  // the heart
    // Three occurrences give one entry: missing() reports each lacking character once.
    EXPECT_EQ(font.missing("caf\xC3\xA9 \xC3\xA9\xC3\xA9"), std::u32string(U"\u00e9"));
    // Malformed UTF-8 is reported as U+FFFD. Here E2 82 opens a three-byte sequence whose last
    // byte never comes.
    EXPECT_EQ(font.missing("a\xE2\x82"), std::u32string(U"\ufffd")) << "a sequence cut short";
    // Decoded naively, C0 AF would give 0x2F, the slash, which has a one-byte form.
    EXPECT_EQ(font.missing("\xC0\xAF"), std::u32string(U"\ufffd")) << "an overlong slash";
    // These bytes would decode to U+D800, which UTF-8 does not allow.
    EXPECT_EQ(font.missing("\xED\xA0\x80"), std::u32string(U"\ufffd")) << "a surrogate";
}

TEST_F(PixelFontTest, ABrokenFontStopsStartUpNamingTheFile) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("hopshot-font-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto image = dir / "font.png";
    // The font is given only the picture's path, so the metrics must lie beside it under the same
    // stem.
    const auto metrics = dir / "font.json";
    struct Case {
        const char* metrics;  // null: no metrics file
        const char* file;
        const char* reason;
    };
    // In the last row the second number differs too, so it is the repeated 65 that is refused, not
    // just an identical entry.
    const Case cases[] = {
        {nullptr, "font.json", "cannot read the font's metrics"},
        {"{\"height\": 9, \"baseline\": 7", "font.json", "not a JSON object"},
        {"{\"height\": 8, \"baseline\": 7, \"spacing\": 1, \"glyphs\": []}", "font.json",
         "the picture is 9 pixels high"},
        {"{\"height\": 9, \"baseline\": 10, \"spacing\": 1, \"glyphs\": []}", "font.json", "\"baseline\" must be"},
        {"{\"height\": 9, \"baseline\": 7, \"glyphs\": []}", "font.json", "\"spacing\" must be"},
        {"{\"height\": 9, \"baseline\": 7, \"spacing\": 1, \"glyphs\": [[65, 0, 100000]]}", "font.json",
         "within the picture"},
        {"{\"height\": 9, \"baseline\": 7, \"spacing\": 1, \"glyphs\": [[65, 0, 3], [65, 4, 3]]}", "font.json",
         "listed twice"},
    };
    for (const Case& k : cases) {
        std::filesystem::copy_file(kFont, image, std::filesystem::copy_options::overwrite_existing);
        // Clears the previous case's metrics, so that a null entry really means no file.
        std::filesystem::remove(metrics);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the font reads it.
        if (k.metrics) std::ofstream(metrics) << k.metrics;
        try {
            engine::PixelFont font(image);
            // Records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded with " << (k.metrics ? k.metrics : "no metrics");
        } catch (const engine::LoadError& e) {
            const std::string message = e.what();
            // The full path is looked for, so an error in the metrics must name the JSON file
            // although the caller passed the picture.
            EXPECT_NE(message.find((dir / k.file).string()), std::string::npos) << message;
            EXPECT_NE(message.find(k.reason), std::string::npos) << message;
        }
    }
    // Metrics that are a FIFO are refused as they are, without waiting for a writer.
    std::filesystem::remove(metrics);
    // mkfifo fails on a path that exists, hence the removal just before.
    ASSERT_EQ(::mkfifo(metrics.c_str(), 0600), 0);
    try {
        engine::PixelFont font(image);
        ADD_FAILURE() << "loaded with a FIFO for metrics";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(metrics.string() + ": cannot read the font's metrics"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("FIFO"), std::string::npos) << e.what();
    }
    // The FIFO is still in place here, so the error expected below also shows that a missing
    // picture is what gets reported when both are bad.
    std::filesystem::remove(image);
    try {
        engine::PixelFont font(image);
        ADD_FAILURE() << "loaded without a picture";
    } catch (const engine::LoadError& e) {
        EXPECT_NE(std::string(e.what()).find(image.string() + ": cannot read the image"), std::string::npos)
            << e.what();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
