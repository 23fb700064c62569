// A content folder as a hostile or careless user leaves it: files that are not files, numbers and nesting
// beyond what the reader holds, bytes past the end, names given twice, scenes too big to play. Each stops
// loading with a ContentError that names the file at fault, instead of a crash or a silent skip.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>

#include "TempFolder.h"
#include "app/GameBehaviours.h"
#include "engine/BehaviourRegistry.h"
#include "engine/Content.h"
#include "engine/ContentError.h"

namespace {

namespace fs = std::filesystem;

// Builds one broken content folder per case in a temporary directory and checks that loading it
// throws a ContentError whose text holds every expected piece. Each parameterised case starts from
// the same valid Main scene, which its make function overwrites or joins with a bad entry, and is
// loaded with the game's own behaviours registered. The last test loads one folder twice: first
// with a shared name that nothing refers to, then with a field that refers to it.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the semicolon, before a
    // loader opens it. Binary mode and the std::string overload write the text byte for byte, a
    // NUL included.
    std::ofstream(file, std::ios::binary) << text;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A chain of templates, T<i> derived from T<i+1>: listed derived first, or bases first.
std::string templateChain(int length, bool basesFirst) {
    std::string text;
    for (int n = 0; n < length; ++n) {
        // n counts places in the output and i names the template put there: for length 3, i runs
        // 0, 1, 2 derived first and 2, 1, 0 bases first. The comma therefore depends on n.
        const int i = basesFirst ? length - 1 - n : n;
        // The last template, T<length-1>, gets no "template" key and ends the chain. A length of
        // 34 thus holds 33 derivations, one more than the 32 the loader allows.
        text += std::string(n ? ", " : "") + R"({"name": "T)" + std::to_string(i) + "\"" +
                (i + 1 < length ? R"(, "template": "T)" + std::to_string(i + 1) + "\"" : "") + "}";
    }
    return R"({"templates": [)" + text + "]}";
}

// A part of five buttons, each with a name of its own.
const std::string kHud = R"({"objects": [)" + [] {
    std::string objects;
    for (int i = 0; i < 5; ++i)
        objects +=
            std::string(i ? ", " : "") + R"({"name": "B)" + std::to_string(i) + R"(", "collider": {"ui": true}})";
    return objects;
}() + "]}";

struct BadFolder {
    const char* what;
    std::function<void(const fs::path& root)> make;
    std::vector<std::string> expected;  // pieces of the message, the file at fault first
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be listed as
// raw bytes.
void PrintTo(const BadFolder& c, std::ostream* os) { *os << c.what; }

class ContentFiles : public ::testing::TestWithParam<BadFolder> {};

TEST_P(ContentFiles, StopLoadingNamingTheFile) {
    const BadFolder& c = GetParam();
    const testing_support::TempFolder folder;
    const fs::path root = folder.path() / "content";
    // Comes before make: cases that only add a file keep one good scene, and the link and FIFO
    // cases need the scenes folder, since neither call creates parent folders.
    write(root / "scenes" / "main.json", R"({"name": "Main"})");
    c.make(root);
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    // Stays in place when loading succeeds, so each expected piece then fails with a readable
    // text. An exception of another type is not caught here and fails the test too.
    std::string message = "no error";
    try {
        engine::Content::loadDirectory(root, registry);
    } catch (const engine::ContentError& e) {
        message = e.what();
    }
    for (const std::string& piece : c.expected) {
        // "/scenes/main.json: malformed JSON" is looked for with the whole root path in front,
        // while "number overflow" is looked for as it stands.
        const std::string full = piece.find("/") == 0 ? root.string() + piece : piece;
        EXPECT_NE(message.find(full), std::string::npos) << c.what << ": \"" << full << "\" not in: " << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentFiles,
    ::testing::Values(
        BadFolder{"a number beyond double",
                  [](const fs::path& root) {
                      // The largest double is about 1.8e308, so 1e309 is well-formed JSON that
                      // still cannot be held.
                      write(root / "scenes" / "main.json", R"({"name": "Main", "camera": {"height": 1e309}})");
                  },
                  {"/scenes/main.json: malformed JSON", "number overflow"}},
        BadFolder{"lists nested 100000 deep",
                  [](const fs::path& root) {
                      // As many brackets close as open, which leaves the depth as the only fault.
                      write(root / "scenes" / "deep.json",
                            R"({"name": "Deep", "objects": )" + repeated("[", 100000) + repeated("]", 100000) + "}");
                  },
                  {"/scenes/deep.json: malformed JSON", "nested deeper than 64"}},
        BadFolder{"a chain of 50000 derived templates",
                  [](const fs::path& root) { write(root / "templates" / "chain.json", templateChain(50000, false)); },
                  {"/templates/chain.json", "derives through more than 32 templates"}},
        BadFolder{"a chain of 33 derived templates, bases first",
                  [](const fs::path& root) { write(root / "templates" / "chain.json", templateChain(34, true)); },
                  {"/templates/chain.json: object \"T0\": field \"template\": derives through more than 32 templates"}},
        BadFolder{"a symbolic link to itself",
                  [](const fs::path& root) { fs::create_symlink("loop.json", root / "scenes" / "loop.json"); },
                  {"/scenes/loop.json", "loop"}},
        BadFolder{"a scene that is a FIFO",
                  [](const fs::path& root) { ::mkfifo((root / "scenes" / "pipe.json").c_str(), 0600); },
                  {"/scenes/pipe.json", "is a FIFO, not a regular file"}},
        BadFolder{"a scene that is a folder",
                  [](const fs::path& root) { fs::create_directories(root / "scenes" / "folder.json"); },
                  {"/scenes/folder.json", "is a folder, not a file"}},
        BadFolder{"a scene that is a dangling link",
                  [](const fs::path& root) { fs::create_symlink("gone.json", root / "scenes" / "dangling.json"); },
                  {"/scenes/dangling.json", "is a link to nothing"}},
        BadFolder{"a sprite that is a FIFO",
                  [](const fs::path& root) {
                      // mkfifo does not create the folder it needs. Opening a FIFO to read
                      // normally blocks until something opens it to write, so the file type has to
                      // be looked at first or this case would hang.
                      fs::create_directories(root / "sprites");
                      ::mkfifo((root / "sprites" / "face.png").c_str(), 0600);
                  },
                  {"/sprites/face.png", "is a FIFO, not a regular file"}},
        BadFolder{"a bad value in a part names the part and the scene that includes it",
                  [](const fs::path& root) {
                      // 1e30 parses without trouble and fails only on the range of a position. The
                      // message has to lead to the part, where the number stands, and to Main,
                      // which pulled it in.
                      write(root / "parts" / "hud.json", R"({"objects": [{"name": "Bar", "position": [0, 1e30]}]})");
                      write(root / "scenes" / "main.json", R"({"name": "Main", "include": ["hud"]})");
                  },
                  {"/parts/hud.json (included by scene \"Main\")", "object \"Bar\": field \"position\""}},
        BadFolder{"an animation set with an unknown sprite names its file",
                  [](const fs::path& root) {
                      write(root / "animations" / "moves.json",
                            R"({"animations": [{"name": "walk", "states": {"0": {"frames": ["nope"]}}}]})");
                  },
                  {"/animations/moves.json: object \"walk\": field \"states.0\": unknown sprite \"nope\""}},
        BadFolder{"bytes after a NUL",
                  [](const fs::path& root) {
                      // The scene text is 16 bytes long, offsets 0 to 15, which puts the NUL at
                      // offset 16. It is added as a char because a literal passed as a C string
                      // would end there.
                      write(root / "scenes" / "main.json", std::string(R"({"name": "Main"})") + '\0' + "{\"junk\": ");
                  },
                  {"/scenes/main.json: malformed JSON", "a NUL byte at offset 16"}},
        BadFolder{
            "two buttons of one name",
            [](const fs::path& root) {
                write(root / "scenes" / "main.json", R"({"name": "Main", "objects": [
                          {"name": "But_Play", "collider": {"ui": true}}, {"name": "Tile"}, {"name": "But_Play", "collider": {"ui": true}}]})");
            },
            {"/scenes/main.json: object \"But_Play\"", "a second object of this name in scene \"Main\" (a button"}},
        BadFolder{"a part included a thousand times",
                  [](const fs::path& root) {
                      write(root / "parts" / "hud.json", kHud);
                      // 999 entries with a trailing comma and one without give 1000 includes; with
                      // five buttons each that is 5000 objects. Button names repeat as well, but
                      // the size is what must be reported.
                      write(root / "scenes" / "main.json",
                            R"({"name": "Main", "include": [)" + repeated(R"("hud", )", 999) + R"("hud"]})");
                  },
                  {"/scenes/main.json: object \"scene Main\"", "builds 5000 objects; a scene may build at most 500"}}));

// Plain scenery may share a name (the main menu's tiles do); what a tap, a lookup or a field could mean may not.
TEST(ContentFilesNames, ScenerySharesANameButAFieldMayNotNameTwoObjects) {
    const testing_support::TempFolder folder;
    const fs::path root = folder.path() / "content";
    write(root / "templates" / "tiles.json",
          R"({"templates": [{"name": "Tile", "collider": {"size": [0.4, 0.4]}, "body": {"type": "static"}}]})");
    // Neither object has a name of its own, so both take the template's name, Tile.
    write(root / "scenes" / "main.json",
          R"({"name": "Main", "objects": [{"template": "Tile"}, {"template": "Tile", "position": [1, 0]}]})");
    engine::BehaviourRegistry registry;
    app::registerGameBehaviours(registry);
    EXPECT_NO_THROW(engine::Content::loadDirectory(root, registry));

    // Replaces the scene in the same folder. The tiles still share their name; what is new is
    // Shop's field Ramka, which asks for Tile and could mean either of two.
    write(root / "scenes" / "main.json", R"({"name": "Main", "objects": [{"template": "Tile"}, {"template": "Tile"},
        {"name": "Ramka", "behaviours": [{"class": "Ramka"}]},
        {"name": "Shop", "behaviours": [{"class": "Shop", "fields": {"Ramka": "Tile"}}]}]})");
    try {
        engine::Content::loadDirectory(root, registry);
        ADD_FAILURE() << "a field naming two objects must stop loading";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(
            std::string(e.what()).find(root.string() + "/scenes/main.json: object \"Main/Shop\": field \"Shop.Ramka\": "
                                                       "\"Tile\" names 2 objects in this scene"),
            std::string::npos)
            << e.what();
    }
}

}  // namespace
