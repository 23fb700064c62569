/*
 * Turns a picture of glyphs and its JSON metrics into one-bit ink, then sets UTF-8 lines from it
 * on fresh SDL surfaces. The constructor does all the reading and checking, and throws LoadError
 * on bad input, so the lookups and drawing afterwards index the ink without tests of their own.
 * Text passes through decodeUtf8 both when it is checked for missing glyphs and when it is drawn,
 * so both see the same characters.
 */
#include "engine/sdl/PixelFont.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/RegularFile.h"
#include "engine/sdl/LoadError.h"
#include "engine/sdl/TextureCache.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kBoxWidth = 4;  // the stand-in for a character the font lacks

// Each byte that does not start a well-formed sequence (overlong, a surrogate, beyond U+10FFFF, cut short)
// becomes one U+FFFD, and decoding goes on with the next byte.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        // The lead byte's high bits give the sequence's length; 0 marks a byte that cannot lead,
        // such as a stray continuation byte. E2 82 AC has length 3 and builds 0x2, 0x82, then
        // 0x20AC.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        // The length is tested against the text's end before the loop reads ahead, so a sequence
        // cut short never reads past the string.
        bool ok = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            ok = (byte(i + static_cast<size_t>(k)) & 0xC0) == 0x80;
            code = (code << 6) | (byte(i + static_cast<size_t>(k)) & 0x3Fu);
        }
        // Smallest code that needs each length, indexed by length. C0 80 decodes to 0, below 0x80,
        // and is refused as overlong.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        out.push_back(ok ? code : kReplacement);
        // A failed sequence skips its lead byte only, so good text after it survives: E2 82 41
        // gives two U+FFFD and then "A".
        i += ok ? static_cast<size_t>(length) : 1;
    }
    return out;
}

constexpr std::size_t kMaxMetricsBytes = 1 << 20;

nlohmann::json readMetrics(const std::filesystem::path& file) {
    const RegularFile read = readRegularFile(file, kMaxMetricsBytes);
    if (read.outcome != FileRead::Read) throw LoadError(file, "cannot read the font's metrics: " + read.problem);
    // With exceptions off, a syntax error comes back as a discarded value, and so ends in a
    // LoadError that names the file.
    nlohmann::json metrics = nlohmann::json::parse(read.bytes, nullptr, false);
    if (metrics.is_discarded() || !metrics.is_object())
        throw LoadError(file, "the font's metrics are not a JSON object");
    return metrics;
}

// Returns the integer under `key` within `least` to `most`, both included. A missing key, a string
// or a fraction such as 8.0 throws. The range is tested as long long, so 4294967297 is refused
// rather than narrowed to 1.
int whole(const nlohmann::json& metrics, const char* key, int least, int most, const std::filesystem::path& file) {
    const auto it = metrics.find(key);
    if (it == metrics.end() || !it->is_number_integer() || it->get<long long>() < least || it->get<long long>() > most)
        throw LoadError(file, std::string("\"") + key + "\" must be a whole number from " + std::to_string(least) +
                                  " to " + std::to_string(most));
    return it->get<int>();
}

}  // namespace

PixelFont::PixelFont(const std::filesystem::path& image) {
    SDL_Surface* loaded = TextureCache::readPng(image);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw LoadError(image, std::string("cannot read the font: ") + SDL_GetError());
    atlasWidth_ = rgba->w;
    const int atlasHeight = rgba->h;
    ink_.reserve(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond 4 bytes a pixel. RGBA32 puts
        // alpha in the fourth byte on either byte order, and alpha from 128 up counts as ink.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) ink_.push_back(row[4 * x + 3] >= 128);
    }
    SDL_FreeSurface(rgba);

    const std::filesystem::path file = std::filesystem::path(image).replace_extension(".json");
    const nlohmann::json metrics = readMetrics(file);
    height_ = whole(metrics, "height", 1, 64, file);
    // ink() does not check its row, so the metrics' height has to match the picture's before any
    // glyph is scanned or drawn.
    if (height_ != atlasHeight)
        throw LoadError(file, "\"height\" is " + std::to_string(height_) + " but the picture is " +
                                  std::to_string(atlasHeight) + " pixels high");
    baseline_ = whole(metrics, "baseline", 1, height_, file);
    spacing_ = whole(metrics, "spacing", 0, 16, file);
    const auto list = metrics.find("glyphs");
    if (list == metrics.end() || !list->is_array())
        throw LoadError(file, "\"glyphs\" must be a list of [character, x, width]");
    for (const nlohmann::json& entry : *list) {
        const bool shaped =
            entry.is_array() && entry.size() == 3 &&
            std::all_of(entry.begin(), entry.end(), [](const nlohmann::json& n) { return n.is_number_integer(); });
        // An entry of the wrong shape becomes -1s, which the range test below refuses together
        // with glyphs that leave the picture.
        const long long code = shaped ? entry[0].get<long long>() : -1;
        const long long x = shaped ? entry[1].get<long long>() : -1;
        const long long width = shaped ? entry[2].get<long long>() : -1;
        if (code < 0 || code > 0x10FFFF || x < 0 || width < 1 || x + width > atlasWidth_)
            throw LoadError(file, "glyph " + entry.dump() + " is not [character, x, width] within the picture");
        Glyph g{static_cast<int>(x), static_cast<int>(width), false};
        // Rows from the baseline down decide whether the glyph descends: with height 10 and
        // baseline 8, rows 8 and 9. When the two are equal no row is scanned and nothing descends.
        for (int y = baseline_; y < height_; ++y)
            for (int column = g.x; column < g.x + g.width; ++column) g.descends = g.descends || ink(column, y);
        if (!glyphs_.emplace(static_cast<char32_t>(code), g).second)
            throw LoadError(file, "glyph " + std::to_string(code) + " is listed twice");
    }
}

// The pointer stays good for the font's lifetime, as only the constructor adds glyphs.
const PixelFont::Glyph* PixelFont::glyph(char32_t code) const {
    auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
}

bool PixelFont::covers(const std::string& text) const { return missing(text).empty(); }

// Malformed bytes count as U+FFFD here, so they are reported, once, unless the font has a glyph
// for that code.
std::u32string PixelFont::missing(const std::string& text) const {
    std::u32string lacking;
    for (char32_t code : decodeUtf8(text))
        if (!glyph(code) && lacking.find(code) == std::u32string::npos) lacking.push_back(code);
    return lacking;
}

SDL_Surface* PixelFont::draw(const std::string& text, SDL_Color fill, SDL_Color outline) const {
    const std::u32string codes = decodeUtf8(text);
    if (codes.empty()) return nullptr;
    const int pad = outline.a > 0 ? 1 : 0;
    int width = 0;
    bool descends = false;
    for (char32_t code : codes) {
        const Glyph* g = glyph(code);
        // This advance must match the one in the inking loop below, or letters would leave the
        // surface.
        width += (g ? g->width : kBoxWidth) + spacing_;
        descends = descends || (g && g->descends);
    }
    // Spacing goes between characters, not after the last: widths 5 and 3 with spacing 1 add up to
    // 10, less 1 is 9, or 11 with an outline.
    width -= spacing_;
    const int rows = descends ? height_ : baseline_;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width + 2 * pad, rows + 2 * pad, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    // Overwrites the pixel, alpha included, instead of blending, and does not check bounds.
    const auto put = [surface](int x, int y, SDL_Color c) {
        Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + 4 * x;
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    };
    // Ink first, as a list of places, so that the outline can go round all of it before the letters go on top.
    std::vector<SDL_Point> inked;
    int left = pad;
    for (char32_t code : codes) {
        if (const Glyph* g = glyph(code)) {
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < g->width; ++x)
                    if (ink(g->x + x, y)) inked.push_back({left + x, pad + y});
            left += g->width + spacing_;
            continue;
        }
        // The box stands on the baseline and is hollow: with a baseline of 8 it is 4 by 8 with 20
        // pixels inked.
        for (int y = 0; y < baseline_; ++y)
            for (int x = 0; x < kBoxWidth; ++x)
                if (y == 0 || y == baseline_ - 1 || x == 0 || x == kBoxWidth - 1) inked.push_back({left + x, pad + y});
        left += kBoxWidth + spacing_;
    }
    // Each inked pixel paints its whole 3 by 3 surroundings, neighbouring ink included, so the
    // fill has to come second. The pad keeps the offsets of -1 and +1 on the surface.
    if (pad)
        for (const SDL_Point& p : inked)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) put(p.x + dx, p.y + dy, outline);
    for (const SDL_Point& p : inked) put(p.x, p.y, fill);
    return surface;
}

}  // namespace engine
