/*
 * Loads a folder's PNG files into shared texture pages and finds each sprite on them by its file
 * name without the extension. Loading runs in stages: read and convert every picture, pack the
 * cells, copy the pixels onto page surfaces, upload those, and only then record the entries.
 * Surfaces live no longer than the load, while the page textures belong to the cache until it is
 * destroyed. A failure on the way throws LoadError after the surfaces are freed, with no entry of
 * that load recorded.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/RegularFile.h"
#include "engine/sdl/LoadError.h"

namespace engine {

namespace {

// A format without an alpha mask counts as opaque at once; otherwise the first pixel below full
// alpha ends both loops. Rows are stepped by pitch, since a surface may pad them.
bool everyPixelOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w && opaque; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
            opaque = (pixel & surface->format->Amask) == surface->format->Amask;
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

constexpr std::size_t kMaxFileBytes = 16 << 20;

// Width and height from a PNG's header: the signature, then the IHDR chunk, which must come first.
std::optional<std::pair<std::uint32_t, std::uint32_t>> pngSize(const std::string& bytes) {
    // The lengths are given because the second piece holds zero bytes, at which a plain C string
    // would end.
    static const std::string kStart = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8);
    if (bytes.size() < 24 || bytes.compare(0, kStart.size(), kStart) != 0) return std::nullopt;
    auto word = [&bytes](std::size_t at) {
        std::uint32_t value = 0;
        // Big-endian: the bytes 0, 0, 1, 2 give 258. Without the unsigned cast a byte from 0x80 up
        // would be sign-extended and spoil the higher bits.
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return std::pair{word(16), word(20)};
}

}  // namespace

SDL_Surface* TextureCache::readPng(const std::filesystem::path& file) {
    const RegularFile read = readRegularFile(file, kMaxFileBytes);
    if (read.outcome != FileRead::Read) throw LoadError(file, "cannot read the image: " + read.problem);
    const auto size = pngSize(read.bytes);
    if (!size) throw LoadError(file, "cannot read the image: not a PNG");
    // Checked on the header alone, before decoding, so that a small file claiming a huge picture
    // does not make the decoder allocate it.
    if (size->first > kMaxSide || size->second > kMaxSide)
        throw LoadError(file, "the image claims " + std::to_string(size->first) + "x" + std::to_string(size->second) +
                                  " pixels; at most " + std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) +
                                  " are read");
    // The stream borrows the bytes of `read`, which must live until decoding ends; the final 1 has
    // SDL_image close the stream. The caller owns the returned surface.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())), 1);
    if (!surface) throw LoadError(file, std::string("cannot read the image: ") + IMG_GetError());
    return surface;
}

TextureCache::~TextureCache() {
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
}

namespace {

// A sample that falls just outside a sprite's rectangle then meets its own edge colour instead of
// a neighbour's pixels or the transparent gap.
constexpr int kRing = 1;  // pixels of edge copied round each sprite on its page

struct Picture {
    std::string name;
    SDL_Surface* pixels = nullptr;  // RGBA32
};

struct Slot {
    size_t page = 0;
    SDL_Point at{};  // the ring's top left corner
};

// Pages are filled shelf by shelf, the tallest pictures first; the order of the pictures with equal sizes
// is their names', so every run packs the same pages.
class Packer {
public:
    Packer(int width, int height) : width_(width), height_(height) {}

    // On a page 64 wide, two 30x20 pictures make 32x22 cells at (0, 0) and (32, 0). A 30x10 one no
    // longer fits beside them, starts a shelf at (0, 22) and brings the used height to 34.
    Slot place(int w, int h) {
        const int cellW = w + 2 * kRing;
        const int cellH = h + 2 * kRing;
        // The open page keeps its index and position, so later pictures go on filling it.
        if (cellW > width_ || cellH > height_) {  // alone on a page of its own size
            sizes_.push_back({cellW, cellH});
            return {sizes_.size() - 1, {0, 0}};
        }
        if (!open_ || x_ + cellW > width_) {
            y_ += shelf_;
            x_ = 0;
            shelf_ = 0;
        }
        // Tested after the shelf change, because moving down a shelf may be what runs off the
        // page.
        if (!open_ || y_ + cellH > height_) {
            sizes_.push_back({width_, 0});
            open_ = sizes_.size();
            x_ = 0;
            y_ = 0;
            shelf_ = 0;
        }
        const Slot slot{open_ - 1, {x_, y_}};
        x_ += cellW;
        shelf_ = std::max(shelf_, cellH);
        // Only the height grows with use; a shared page always has the full width.
        sizes_[open_ - 1].y = std::max(sizes_[open_ - 1].y, y_ + cellH);
        return slot;
    }
    const std::vector<SDL_Point>& sizes() const { return sizes_; }

private:
    int width_;
    int height_;
    std::vector<SDL_Point> sizes_;  // of each page, as far as it is used
    size_t open_ = 0;               // the page being filled, counted from 1 (0: none yet)
    int x_ = 0;
    int y_ = 0;
    int shelf_ = 0;
};

// Copies `picture` onto `page` with its ring's corner at `at`: every ring pixel repeats the nearest edge
// pixel of the picture.
void copyRinged(const SDL_Surface* picture, SDL_Surface* page, SDL_Point at) {
    // Both surfaces must have four bytes per pixel. For a picture 3 wide, x runs from -1 to 3 and
    // reads columns 0, 0, 1, 2, 2.
    for (int y = -kRing; y < picture->h + kRing; ++y) {
        const int sy = std::clamp(y, 0, picture->h - 1);
        const auto* from =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + sy * picture->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(page->pixels) + (at.y + kRing + y) * page->pitch);
        for (int x = -kRing; x < picture->w + kRing; ++x) to[at.x + kRing + x] = from[std::clamp(x, 0, picture->w - 1)];
    }
}

}  // namespace

void TextureCache::loadFolder(const std::filesystem::path& folder,
                              const std::function<bool(const std::string&)>& wanted) {
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) return;  // content without any
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == ".png" && wanted(item.path().stem().string())) files.push_back(item.path());
    // A folder that cannot be opened gives an empty loop and leaves its reason in `error`, hence
    // the check after it.
    if (error) throw LoadError(folder, error.message());
    std::sort(files.begin(), files.end());  // the same file is named first whatever the directory order

    std::vector<Picture> pictures;
    auto freeAll = [&pictures](std::vector<SDL_Surface*> pages = {}) {
        for (Picture& p : pictures) SDL_FreeSurface(p.pixels);
        for (SDL_Surface* page : pages) SDL_FreeSurface(page);
    };
    for (const auto& file : files) {
        try {
            SDL_Surface* read = readPng(file);
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(read);
            if (!rgba) throw LoadError(file, std::string("cannot read the image: ") + SDL_GetError());
            pictures.push_back({file.stem().string(), rgba});
        } catch (...) {
            freeAll();
            throw;
        }
    }
    // Indexes are sorted rather than the pictures, so slots[i] still belongs to pictures[i]. With
    // the tallest first, the first cell on a shelf sets its height and no later one exceeds it.
    std::vector<size_t> order(pictures.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&pictures](size_t a, size_t b) {
        const SDL_Surface* pa = pictures[a].pixels;
        const SDL_Surface* pb = pictures[b].pixels;
        return pa->h != pb->h ? pa->h > pb->h : pa->w > pb->w;
    });

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // SDL reports 0 where a renderer states no limit, and `info` stays zero if the query fails;
    // both fall back to kPageSide.
    auto side = [](int limit) { return limit > 0 ? std::min(limit, kPageSide) : kPageSide; };
    Packer packer(side(info.max_texture_width), side(info.max_texture_height));
    std::vector<Slot> slots(pictures.size());
    for (size_t i : order) slots[i] = packer.place(pictures[i].pixels->w, pictures[i].pixels->h);

    std::vector<SDL_Surface*> surfaces;
    for (const SDL_Point size : packer.sizes()) {
        // Made cleared: the gaps between rings are transparent.
        surfaces.push_back(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
        if (!surfaces.back()) {
            freeAll(surfaces);
            throw LoadError(folder, std::string("cannot make a page of sprites: ") + SDL_GetError());
        }
    }
    for (size_t i = 0; i < pictures.size(); ++i) copyRinged(pictures[i].pixels, surfaces[slots[i].page], slots[i].at);
    // Slots count pages from 0 within this load. With two pages kept from an earlier folder, slot
    // page 0 is pages_[2].
    const size_t first = pages_.size();
    for (SDL_Surface* surface : surfaces) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (!texture) {
            freeAll(surfaces);
            throw LoadError(folder, std::string("cannot make a texture: ") + SDL_GetError());
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        // Stored at once, so that if a later page fails the destructor still destroys this one.
        pages_.push_back(texture);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        const SDL_Surface* p = pictures[i].pixels;
        // The slot marks the ring's corner, so the sprite itself starts one pixel in: a slot at
        // (32, 0) gives a source at (33, 1).
        const SDL_Rect source{slots[i].at.x + kRing, slots[i].at.y + kRing, p->w, p->h};
        // A name already loaded from an earlier folder is replaced by the new picture.
        entries_[pictures[i].name] =
            Entry{pages_[first + slots[i].page], source, p->w, p->h, everyPixelOpaque(pictures[i].pixels)};
    }
    freeAll(surfaces);
}

const TextureCache::Entry* TextureCache::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine
