#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/EditorLayout.h"
#include "editor/GridView.h"
#include "engine/Behaviour.h"
#include "engine/Refs.h"
#include "levels/ClearCheck.h"

namespace engine {
class AudioSource;
struct ObjectDef;
}  // namespace engine

namespace editor {

class EditorSession;
struct PaletteItem;

/// The editor scene's controller: shows EditorSession::shared()'s map on the grid and changes it as the
/// player paints with a finger or the mouse (a tap paints a cell, a drag a run of cells), picks what to
/// paint from the palette, erases, undoes and redoes, and through its menu renames the map, changes its
/// look, clears it, starts again from a copy of a built-in map, saves and shares it. The map's rules are
/// checked as it changes: the cells that break one are framed and the status lines say why. Play builds
/// the map into its look's level scene, and every way out of that level comes back here.
class Editor : public engine::Behaviour {
public:
    /// The button click.
    engine::ClipRef But;

    void fields(engine::FieldVisitor& v) override;
    void onCreate() override;
    /// Lays out the bar, the status lines and the panels, and draws the map.
    void start() override;
    /// The Back key, touches, then the picture of the map when it changed.
    void update() override;

    /// The scene's editor, or null.
    static Editor* of(const engine::Scene& scene);
    /// Shows a message on the status lines for a few seconds (what a button did).
    void tell(const std::string& message);

    /// Loads the level scene of the design's look, built from its cells; every way out comes back here.
    static void play(engine::Engine& engine, const levels::MapDesign& design);
    /// The same, played back as the check's clear: its taps at their frames from its clock start; the player's
    /// own taps never reach the level, and the pause button, Back or a suspension comes back here.
    static void watch(engine::Engine& engine, const levels::MapDesign& design, const levels::CheckReport& clear);

private:
    enum class Panel { None, Palette, More, Keys, Levels };
    /// Painting, a clear check under way, or its answer on the status lines.
    enum class Mode { Edit, Checking, Answer };

    engine::GameObject* make(const std::string& name, const std::string& sprite, engine::Vec2 at, float scale,
                             int layer, std::optional<engine::Vec2> button = {}, const std::string& caption = "",
                             float captionSize = 0.2f, const std::string& captionColor = "#f4f1ea");
    void layOut();
    void layOutPalette();
    void layOutMore();
    void layOutKeys();
    void layOutLevels();
    void open(Panel panel);

    void touches();
    void press(const std::string& name);
    /// The Back key (Escape, Android's Back, the pad's B): closes the open panel, else cancels a check under
    /// way, else goes to the main menu.
    void back();
    void paintAt(Cell cell);
    void paintLine(Cell from, Cell to);
    void feedback();

    void startCheck();
    void checkStep();
    void showMode();

    void refresh();
    void showBrush();
    void showPalette();
    void showStatus();
    void setStatus(const std::string& text);

    EditorSession& session() const;

    engine::AudioSource* audiol = nullptr;
    std::unique_ptr<GridView> grid_;
    std::vector<std::unique_ptr<engine::ObjectDef>> defs_;  // what the bar and panels are made from
    std::vector<engine::ObjectRef> panels_[5];
    Panel open_ = Panel::None;
    int tab_ = 0;        // the palette's open group
    std::string typed_;  // the name on the letter board
    std::optional<int> strokeFinger_;
    Cell last_{0, 0};
    int drawn_ = -1;  // the session's revision on the grid
    std::string told_;
    int tellFrames_ = 0;
    std::optional<Cell> lastPainted_;
    std::unique_ptr<levels::ClearCheck> check_;  // null in a program without the solver's check
    Mode mode_ = Mode::Edit;
    levels::CheckReport report_;
};

}  // namespace editor
