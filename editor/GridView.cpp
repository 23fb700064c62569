/*
 * Draws a map as scene objects and keeps them in step with the design. On a change of style,
 * show() loads the look, replaces floor and hero and forgets what was drawn; it then compares each
 * cell's code with drawn_ and remakes only those that differ. Sprites come from the look's
 * templates through pictureOf, and objects are made by make() and held as refs, through which they
 * are later destroyed. The frames on faults are rebuilt at each call.
 */
#include "editor/GridView.h"

#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "levels/GenLevel.h"

namespace editor {

namespace {

constexpr float kLevelCell = 0.4f;           // a level's cells, world units apart
// 0.42 / 0.4 = 1.05; sprite scales and offsets take the same factor, so the pieces of a cell keep
// their fit.
constexpr float kGrow = kCell / kLevelCell;  // how much larger the grid draws them
constexpr float kFirstColumnX = -2.2f;       // cell (0, 0) from the level root, as the builder lays it out
constexpr float kTopRowY = 8.0f;
constexpr float kUndrawn = -1.0f;  // no code: every cell is drawn on the first call
constexpr int kMarkLayer = 20;
constexpr int kHeroLayer = 6;
constexpr float kHeroAlpha = 0.75f;

}  // namespace

GridView::GridView(engine::Scene& scene) : scene_(scene) {
    for (auto& row : drawn_) row.fill(kUndrawn);
}

// Measures the point from the level's cell (0, 0), scales that distance and adds it to the grid's
// first centre. A point 0.4 right of the level's first cell lands 0.42 right of (-2.31, 4.94), at
// (-1.89, 4.94), the centre of column 1.
engine::Vec2 GridView::onGrid(engine::Vec2 levelPoint) const {
    const engine::Vec2 first = cellCentre({0, 0});
    return {first.x + (levelPoint.x - (look_.root.x + kFirstColumnX)) * kGrow,
            first.y + (levelPoint.y - (look_.root.y + kTopRowY)) * kGrow};
}

GridView::Picture GridView::pictureOf(const std::string& field) const {
    const engine::ObjectDef* made = look_.templateOf(scene_.engine().content(), field);
    if (!made || !made->sprite) return {};
    return {made->sprite->sprite, made->sprite->layer, made->sprite->scale * kGrow};
}

engine::GameObject* GridView::make(const std::string& name, const Picture& picture, engine::Vec2 at, int layer) {
    // Objects alike in name, sprite, layer and scale share one definition, so repainting the same
    // tile adds none to defs_.
    const std::string key =
        name + "|" + picture.sprite + "|" + std::to_string(layer) + "|" + std::to_string(picture.scale);
    std::unique_ptr<engine::ObjectDef>& def = defs_[key];
    if (!def) {
        def = std::make_unique<engine::ObjectDef>();
        def->name = name;
        engine::SpriteDef sprite;
        sprite.sprite = picture.sprite;
        sprite.layer = layer;
        sprite.scale = picture.scale;
        def->sprite = sprite;
    }
    return scene_.instantiate(*def, engine::Vec3{at.x, at.y, 0.0f}, 0.0f);
}

void GridView::show(const levels::MapDesign& design, const std::vector<levels::MapFault>& faults) {
    // style_ starts at -1, which is no valid look, so the first call loads one.
    if (design.style != style_) {
        style_ = design.style;
        look_ = Look::of(scene_.engine().content(), style_);
        if (engine::GameObject* background = scene_.find("Background"); background && background->sprite())
            background->sprite()->setSprite(look_.background);
        for (engine::ObjectRef ref : {hero_, floor_})
            if (engine::GameObject* old = scene_.get(ref)) scene_.destroy(*old);
        // Needs look_ loaded already, since onGrid measures from its root. The root itself comes
        // out at about (0, -3.46) in every look.
        floor_ = engine::Scene::ref(make("Ed_Floor", {look_.floor, 0, kGrow}, onGrid(look_.root), 0));
        if (engine::GameObject* hero =
                make("Ed_Hero", {"hero_idle_0", kHeroLayer, kGrow}, onGrid(look_.hero), kHeroLayer)) {
            hero->sprite()->setAlpha(kHeroAlpha);
            hero_ = engine::Scene::ref(hero);
        }
        // The same code can have other sprites in the new look, so unchanged cells must be redrawn
        // as well.
        for (auto& row : drawn_) row.fill(kUndrawn);
    }
    for (int r = 0; r < levels::kMapRows; ++r)
        for (int c = 0; c < levels::kMapColumns; ++c) {
            const float code = design.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (drawn_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == code) continue;
            // drawCell only appends to the cell's refs, so the old objects have to go first or
            // they would stay underneath.
            clearCell(r, c);
            drawCell(r, c, code);
        }
    // Runs even when no cell was redrawn, because the faults are passed in separately from the
    // cells.
    mark(faults, design.cells);
}

void GridView::clearCell(int row, int column) {
    for (engine::ObjectRef ref : pictures_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
        if (engine::GameObject* object = scene_.get(ref)) scene_.destroy(*object);
    pictures_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].clear();
}

void GridView::drawCell(int row, int column, float code) {
    // Stored before the early return, so a cell whose code places nothing also counts as drawn and
    // is skipped next time.
    drawn_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = code;
    const std::optional<levels::GenLevel::Placement> placed = levels::GenLevel::placementOf(code);
    if (!placed) return;
    std::vector<engine::ObjectRef>& made = pictures_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    const engine::Vec2 point = cellCentre({row, column});
    auto add = [&](const std::string& field, engine::Vec2 offset) {
        const Picture picture = pictureOf(field);
        // A look without this template leaves the piece out, and the rest of the cell is still
        // drawn.
        if (picture.sprite.empty()) return;
        const engine::Vec2 at{point.x + offset.x * kGrow, point.y + offset.y * kGrow};
        made.push_back(engine::Scene::ref(make("Ed_Cell", picture, at, picture.layer)));
    };
    // Such a cell holds two objects: the block at its centre and the field's own picture at its
    // offset. Both refs go into the same list, so clearCell removes them together.
    if (placed->onFill) add("Block_6", {});
    add(placed->field, placed->offset);
}

void GridView::mark(const std::vector<levels::MapFault>& faults, const levels::LevelMap& cells) {
    for (engine::ObjectRef ref : marks_)
        if (engine::GameObject* object = scene_.get(ref)) scene_.destroy(*object);
    marks_.clear();
    const Picture frame{"editor_mark", kMarkLayer, kGrow};
    for (const levels::MapFault& fault : faults) {
        // A negative row means the fault belongs to no single cell. With exits at (2, 3) and (5,
        // 7) both get a frame; with no exit there is nothing to frame.
        if (fault.row >= 0) {
            marks_.push_back(
                engine::Scene::ref(make("Ed_Mark", frame, cellCentre({fault.row, fault.column}), kMarkLayer)));
            continue;
        }
        // A fault of the whole map (the count of exits): the exits there are carry it.
        for (int r = 0; r < levels::kMapRows; ++r)
            for (int c = 0; c < levels::kMapColumns; ++c)
                if (levels::isExitCode(
                        static_cast<int>(cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])))
                    marks_.push_back(engine::Scene::ref(make("Ed_Mark", frame, cellCentre({r, c}), kMarkLayer)));
    }
}

}  // namespace editor
