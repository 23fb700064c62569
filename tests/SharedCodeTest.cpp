// What the clipboard and a link bring the editor: a good code whole, anything else refused in one sentence.

#include <gtest/gtest.h>

#include <string>

#include "editor/SharedCode.h"
#include "engine/DeviceServices.h"
#include "levels/MapCode.h"
#include "levels/MapRules.h"

namespace {

// Encodes a built-in design with the number of exits its own level requires. The cases below cut,
// damage or wrap this text, and the link test expects linkTo to produce the same text for design
// 7.
std::string code(int builtIn) {
    return levels::encodeMap(levels::builtInDesign(builtIn), levels::exitsRequired(builtIn));
}

TEST(SharedCode, APasteOfAGoodCodeOrALinkToOneGivesItsDesign) {
    const std::string one = code(1);
    const std::string cases[] = {
        one,
        "  " + one + "\r\n",
        "https://example.org/hopshot/?map=" + one,
        "http://127.0.0.1:8015/?fps&map=" + one + "&x=1#top",
        "\t?map=" + one + "\n",
    };
    // The cases carry the same code bare, between blanks and line ends, as the last query
    // parameter, and between other parameters with a fragment behind, so one expected design
    // serves them all.
    for (const std::string& text : cases) {
        const editor::PastedCode pasted = editor::readPaste(engine::Paste{text, {}});
        // Stops the test here on a refusal, because the next line dereferences the optional.
        ASSERT_TRUE(pasted.design.has_value()) << text << ": " << pasted.message;
        EXPECT_EQ(pasted.design->cells, levels::builtInDesign(1).cells);
        EXPECT_EQ(pasted.message, "Pasted Level 1.");
    }
}

TEST(SharedCode, AnythingElseGivesNoDesignAndOneSentenceSayingWhy) {
    std::string damaged = code(3);
    // Puts A in the middle, or B where an A already stands, so the text really changes. Both
    // letters are allowed in a code, which leaves the checksum as the reason for the refusal.
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    // A paste without text carries the reason, which the message repeats; a paste with text is
    // judged by what it holds. 401 characters are one over the limit of 400. Design 40 encodes
    // with its own exit count but has no exit, so reading it back breaks the rule of exactly one.
    const struct {
        engine::Paste paste;
        const char* message;
    } cases[] = {
        {{std::nullopt, "the browser did not let the game read the clipboard"},
         "No level pasted: the browser did not let the game read the clipboard."},
        {{std::nullopt, "the clipboard holds more than 4096 bytes"},
         "No level pasted: the clipboard holds more than 4096 bytes."},
        {{std::string(), {}}, "No level pasted: the clipboard holds no text."},
        {{std::string(" \n\t"), {}}, "No level pasted: the clipboard holds no text."},
        {{std::string("hello there"), {}}, "No level pasted: the code holds a character no code has."},
        {{code(3).substr(0, 40), {}},
         "No level pasted: the code's checksum does not match: it is damaged or cut short."},
        {{damaged, {}}, "No level pasted: the code's checksum does not match: it is damaged or cut short."},
        {{std::string(401, 'A'), {}}, "No level pasted: the code is longer than 400 characters."},
        {{"https://example.org/?map=", {}}, "No level pasted: the clipboard holds no text."},
        {{code(40), {}}, "No level pasted: the map breaks a rule: a map needs exactly one exit, it has 0."},
    };
    for (const auto& c : cases) {
        const editor::PastedCode pasted = editor::readPaste(c.paste);
        EXPECT_FALSE(pasted.design.has_value()) << c.message;
        EXPECT_EQ(pasted.message, c.message);
    }
}

TEST(SharedCode, ALinkIsThePageAddressWithTheCodeAsItsQuery) {
    const levels::MapDesign design = levels::builtInDesign(7);
    const std::string link = editor::linkTo("https://example.org/hopshot/", design);
    // Only "?map=" may stand between the page address and the code.
    EXPECT_EQ(link, "https://example.org/hopshot/?map=" + code(7));
    const editor::PastedCode back = editor::readPaste(engine::Paste{link, {}});
    ASSERT_TRUE(back.design.has_value()) << back.message;
    EXPECT_EQ(back.design->cells, design.cells);
    EXPECT_EQ(back.design->name, design.name);
    EXPECT_EQ(back.design->style, design.style);
}

}  // namespace
