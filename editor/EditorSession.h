#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/ClearCheck.h"
#include "levels/MapCode.h"
#include "levels/MapRules.h"

namespace editor {

/// The map being made in the editor, with the history of its changes. There is one for the whole run of
/// the program (EditorSession::shared()): it outlives every scene, so the map is still there when the
/// editor opens again after a play of it, a trip to the menus or a check.
///
/// Every change is one step of the history that undo takes back, except the paints of a stroke (a finger
/// dragged over the grid), which are one step together. A change that changes nothing is no step.
class EditorSession {
public:
    /// At most this many steps are kept to undo; the oldest go first.
    static constexpr std::size_t kHistory = 200;

    /// The program's session.
    static EditorSession& shared();

    /// An empty map in the first look, named "MY LEVEL".
    EditorSession();

    const levels::MapDesign& design() const { return design_; }
    /// Starts again from `design` (a copy of a built-in map, a saved level, a code): the history is cleared,
    /// so undo never goes back past it. The design is taken as it is; its faults are shown, not refused.
    /// `savedAs` is the entry of My levels it is kept under (editor/MyLevels.h), empty for a map not kept
    /// yet, whose first save makes it a new level.
    void open(const levels::MapDesign& design, const std::string& savedAs = {});
    /// The entry of My levels the map is kept under, or empty.
    const std::string& savedAs() const { return savedAs_; }
    /// The map has just been saved under `entry`: later saves replace it there.
    void setSavedAs(const std::string& entry) { savedAs_ = entry; }

    /// Sets one cell to a cell code (0 empties it). A map holds one exit: painting an exit takes the others
    /// away in the same step. False, changing nothing, for a cell outside the grid, a value that is no cell
    /// code, or the code the cell holds already.
    bool paint(int row, int column, int code);
    /// The paints between these two are one step of the history (a drag over the grid).
    void beginStroke();
    void endStroke();
    /// Empties every cell (one step).
    void clear();
    /// The look (0 .. levels::kMapStyles - 1); false for any other number.
    bool setStyle(int style);
    /// False, changing nothing, for a name that a map code cannot hold (levels::isMapName).
    bool setName(const std::string& name);

    bool canUndo() const { return !past_.empty(); }
    bool canRedo() const { return !future_.empty(); }
    /// Takes the last step back (or forward again); false when there is none.
    bool undo();
    bool redo();

    /// What a touch of the grid paints: a palette item's name (editor/Palette.h), or empty to erase. Kept
    /// with the map, so that it is still chosen when the editor opens again; no step of the history.
    const std::string& brush() const { return brush_; }
    void setBrush(const std::string& brush) { brush_ = brush; }

    /// The answer of the last clear check that ran to its end, while the map is still the one it checked
    /// (null once the map changed): the editor shows it again after the clear was watched.
    const levels::CheckReport* checked() const {
        return checked_ && checkedRevision_ == revision_ ? &*checked_ : nullptr;
    }
    void keepCheck(const levels::CheckReport& report) {
        checked_ = report;
        checkedRevision_ = revision_;
    }

    /// The rules the map breaks now (levels::designFaults with one exit: its look's start among them), in
    /// reading order of the cells.
    const std::vector<levels::MapFault>& faults() const { return faults_; }
    /// Goes up with every change of the design, open and undo included: a view redraws when it moves.
    int revision() const { return revision_; }

private:
    void changed();
    void record(const levels::MapDesign& before);

    levels::MapDesign design_;
    std::vector<levels::MapDesign> past_;
    std::vector<levels::MapDesign> future_;
    levels::MapDesign strokeStart_;
    bool inStroke_ = false;
    std::string brush_ = "Top";
    std::string savedAs_;
    std::optional<levels::CheckReport> checked_;
    int checkedRevision_ = -1;
    std::vector<levels::MapFault> faults_;
    int revision_ = 0;
};

}  // namespace editor
