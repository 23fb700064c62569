#include "engine/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneDef.h"
#include "engine/TouchHit.h"
#include "engine/sdl/LocalAdService.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

namespace engine {

namespace {

// The window's design shape (540 x 960): the design area is at least this wide for its height.
constexpr float kDesignAspect = 540.0f / 960.0f;
// The advert artwork's size in image pixels, and where its parts sit on it.
constexpr float kAdWidth = 135.0f;
constexpr SDL_FRect kAdSkip{81.0f, 212.0f, 48.0f, 20.0f};
constexpr SDL_FRect kAdCountdown{107.0f, 5.0f, 23.0f, 15.0f};
// The advert's coins: where each spins (centres on the artwork), the frames it spins through and how
// fast, and how far and how often it bobs; each coin a third of a turn behind the one before.
constexpr SDL_FPoint kAdCoins[] = {{83.5f, 155.5f}, {100.5f, 145.5f}, {115.5f, 155.5f}};
constexpr const char* kAdCoinFrames[] = {"coin_0", "coin_1", "coin_2", "coin_3"};
constexpr double kAdCoinFps = 8.0;
constexpr double kAdCoinBob = 2.0;  // image pixels up and down
constexpr double kAdCoinBobHz = 1.25;
// A button a finger is on sinks this many image pixels into its drop shadow and darkens to this shade.
constexpr float kPressDepth = 2.0f;
constexpr Uint8 kPressShade = 190;

struct DrawItem {
    int layer;
    int order;
    bool text;
    GameObject* object;
};

std::vector<DrawItem> drawList(const Scene& scene) {
    std::vector<DrawItem> items;
    for (const auto& o : scene.objects()) {
        if (!o->alive() || !o->activeSelf() || o->madeWhileStill()) continue;
        if (SpriteRenderer* s = o->sprite(); s && s->visible() && !s->sprite().empty() && s->alpha() > 0.0f)
            items.push_back({s->layer(), s->order(), false, o.get()});
        if (TextRenderer* t = o->text(); t && !t->text().empty())
            items.push_back({t->layer(), t->order(), true, o.get()});
    }
    // Objects come in creation order, so a stable sort leaves ties in that order.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    return items;
}

// Nothing but its own scene moves an object without behaviours, animation or a moving body; the static
// layer still checks every frame that such sprites are drawn as before.
bool settled(const DrawItem& item) {
    GameObject& o = *item.object;
    return !item.text && o.behaviours().empty() && !o.animator() && (!o.body() || o.body()->type() == BodyType::Static);
}

// Edges rounded one by one, so that neighbouring tiles meet without seams or overlaps.
SDL_Rect snapped(float left, float top, float width, float height) {
    // With left 10.4 and width 10.4 the edges round to 10 and 21, giving width 11; the next tile,
    // at 20.8, starts at 21 too. Rounding the width alone would give 10 and leave a gap.
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(std::lround(top));
    return {x0, y0, static_cast<int>(std::lround(left + width)) - x0, static_cast<int>(std::lround(top + height)) - y0};
}

SDL_Rect onArea(const SDL_Rect& area, const SDL_FRect& part) {
    const float k = static_cast<float>(area.w) / kAdWidth;
    return snapped(static_cast<float>(area.x) + part.x * k, static_cast<float>(area.y) + part.y * k, part.w * k,
                   part.h * k);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const TextureCache& sprites, TextCache& text)
    : renderer_(renderer), sprites_(sprites), text_(text), staticLayer_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_Rect SdlRenderer::gameArea(const Scene& scene) {
    const Camera& camera = scene.camera();
    const SceneDef* def = scene.engine().content().findScene(scene.name());
    const CameraDef view = def ? def->camera : CameraDef{};
    const float ppu = camera.pixelsPerUnit();
    // A view 16 units high is at least 9 wide (16 x 0.5625), or minWidth when that is more.
    const float width = std::max(view.minWidth, view.height * kDesignAspect) * ppu;
    const float height = view.height * ppu;
    const Vec2 mid = camera.worldToScreen(camera.center());
    const SDL_Rect design = snapped(mid.x - width * 0.5f, mid.y - height * 0.5f, width, height);
    const SDL_Rect viewport{0, 0, camera.viewportWidth(), camera.viewportHeight()};
    SDL_Rect area{};
    SDL_IntersectRect(&design, &viewport, &area);
    return area;
}

SDL_Rect SdlRenderer::skipButton(const SDL_Rect& gameArea) { return onArea(gameArea, kAdSkip); }

bool SdlRenderer::drawScene(const Scene& scene, Vec2 shakePixels) {
    if (!scene.ranAFrame()) return false;
    const SDL_Rect area = gameArea(scene);
    const std::vector<DrawItem> items = drawList(scene);
    const std::vector<const GameObject*> pressed = pressedButtons(scene, scene.engine().input());
    auto isPressed = [&pressed](const DrawItem& item) {
        return std::find(pressed.begin(), pressed.end(), item.object) != pressed.end();
    };
    // A pressed button sinks by image pixels of its own sprite's scale, its label with it.
    auto offset = [&](const DrawItem& item) {
        if (!isPressed(item)) return shakePixels;
        const SpriteRenderer* sprite = item.object->sprite();
        const float k = scene.camera().pixelsPerUnit() * (sprite ? sprite->scale() : 1.0f) / kImagePixelsPerUnit;
        return shakePixels + Vec2{0.0f, std::round(kPressDepth * k)};
    };
    size_t next = 0;
    settled_.clear();
    for (; software_ && next < items.size() && settled(items[next]) && !isPressed(items[next]); ++next)
        if (const auto sprite = spriteDraw(*items[next].object, scene, shakePixels)) settled_.push_back(*sprite);
    staticLayer_.draw(settled_, area);
    SDL_RenderSetClipRect(renderer_, &area);
    for (; next < items.size(); ++next) {
        const DrawItem& item = items[next];
        if (item.text) {
            drawText(*item.object, scene, offset(item));
        } else if (auto sprite = spriteDraw(*item.object, scene, offset(item))) {
            if (isPressed(item)) sprite->shade = kPressShade;
            sprite->drawOn(renderer_);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
}

std::optional<SpriteDraw> SdlRenderer::spriteDraw(GameObject& object, const Scene& scene, Vec2 shakePixels) {
    const SpriteRenderer& sprite = *object.sprite();
    const TextureCache::Entry* image = sprites_.find(sprite.sprite());
    if (!image) {
        warnOnce(sprite.sprite());
        return std::nullopt;
    }
    const float k = scene.camera().pixelsPerUnit() * sprite.scale() / kImagePixelsPerUnit;
    const float w = static_cast<float>(image->width) * k;
    const float h = static_cast<float>(image->height) * k;
    const Vec2 at = scene.camera().worldToScreen(object.position().xy()) + shakePixels;
    // World rotation is counter-clockwise, the screen's clockwise.
    return SpriteDraw{image->texture,
                      image->source,
                      snapped(at.x - w * 0.5f, at.y - h * 0.5f, w, h),
                      static_cast<Uint8>(std::lround(std::clamp(sprite.alpha(), 0.0f, 1.0f) * 255.0f)),
                      -static_cast<double>(object.rotation()),
                      sprite.drawnFlipX() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                      image->opaque && software_};
}

void SdlRenderer::drawText(GameObject& object, const Scene& scene, Vec2 shakePixels) {
    const TextRenderer& text = *object.text();
    const TextCache::Line* line = text_.line(text.text(), text.color(), text.outline());
    if (!line) return;
    // Font pixels are scaled as sprite pixels are: the glyphs' full height is `size` world units.
    const float k = text.size() * scene.camera().pixelsPerUnit() / static_cast<float>(text_.font().height());
    const float w = static_cast<float>(line->width) * k;
    const float h = static_cast<float>(line->height) * k;
    const Vec2 at = scene.camera().worldToScreen(object.position().xy() + text.offset()) + shakePixels;
    const SDL_Rect target = snapped(at.x - w * 0.5f, at.y - h * 0.5f, w, h);
    SDL_RenderCopy(renderer_, line->texture, nullptr, &target);
}

void SdlRenderer::drawAdvert(const Scene& scene, const LocalAdService& ads) {
    if (!ads.blocking()) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect area = gameArea(scene);
    if (const TextureCache::Entry* panel = sprites_.find("panel_ad"))
        SpriteDraw{panel->texture, panel->source, area}.drawOn(renderer_);
    drawAdvertCoins(area, ads.elapsed());
    const SDL_Rect box = onArea(area, kAdCountdown);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 20, 18, 40, 200);
    SDL_RenderFillRect(renderer_, &box);
    if (const TextCache::Line* count = text_.line(std::to_string(ads.secondsLeft()), "#ffffff")) {
        // The digits fill three fifths of the box's height.
        const float k = static_cast<float>(box.h) * 0.6f / static_cast<float>(count->height);
        const float w = static_cast<float>(count->width) * k;
        const float h = static_cast<float>(count->height) * k;
        const SDL_Rect target = snapped(static_cast<float>(box.x) + (static_cast<float>(box.w) - w) * 0.5f,
                                        static_cast<float>(box.y) + (static_cast<float>(box.h) - h) * 0.5f, w, h);
        SDL_RenderCopy(renderer_, count->texture, nullptr, &target);
    }
    if (!ads.skippable()) return;
    if (const TextureCache::Entry* skip = sprites_.find("btn_skip")) {
        SDL_Rect target = skipButton(area);
        // Held down, it sinks into its shadow as the game's buttons do.
        if (ads.skipHeld())
            target.y += static_cast<int>(std::lround(kPressDepth * static_cast<float>(area.w) / kAdWidth));
        SpriteDraw button{skip->texture, skip->source, target};
        if (ads.skipHeld()) button.shade = kPressShade;
        button.drawOn(renderer_);
    }
}

void SdlRenderer::drawAdvertCoins(const SDL_Rect& area, double seconds) {
    constexpr int kFrames = static_cast<int>(std::size(kAdCoinFrames));
    constexpr double kPi = 3.14159265358979323846;
    for (size_t i = 0; i < std::size(kAdCoins); ++i) {
        const double turn = seconds * kAdCoinFps + static_cast<double>(i) * kFrames / 3.0;
        const TextureCache::Entry* coin = sprites_.find(kAdCoinFrames[static_cast<int>(turn) % kFrames]);
        if (!coin) continue;
        const double bob =
            std::round(kAdCoinBob * std::sin(2.0 * kPi * (seconds * kAdCoinBobHz + static_cast<double>(i) / 3.0)));
        const float w = static_cast<float>(coin->width);
        const float h = static_cast<float>(coin->height);
        const SDL_FRect part{kAdCoins[i].x - w * 0.5f, kAdCoins[i].y - h * 0.5f + static_cast<float>(bob), w, h};
        SpriteDraw{coin->texture, coin->source, onArea(area, part)}.drawOn(renderer_);
    }
}

void SdlRenderer::warnOnce(const std::string& sprite) {
    // insert reports true only for a new name, so a missing sprite does not log on each frame.
    if (warned_.insert(sprite).second) logWarning("no sprite \"" + sprite + "\" to draw");
}

}  // namespace engine
