/*
 * Holds the map being edited and its history as whole copies of the design. An edit checks its
 * input, puts the design from before it on past_, changes design_ and ends in changed(), which
 * works out the faults again and raises the revision that views compare. Undo and redo pass copies
 * between past_ and future_. Inside a stroke, paints skip the history until endStroke records them
 * as one step.
 */
#include "editor/EditorSession.h"

#include <utility>

namespace editor {

namespace {

bool same(const levels::MapDesign& a, const levels::MapDesign& b) {
    return a.cells == b.cells && a.style == b.style && a.name == b.name;
}

}  // namespace

EditorSession& EditorSession::shared() {
    static EditorSession session;
    return session;
}

EditorSession::EditorSession() {
    design_.name = "MY LEVEL";
    faults_ = levels::designFaults(design_);
}

void EditorSession::open(const levels::MapDesign& design, const std::string& savedAs) {
    design_ = design;
    savedAs_ = savedAs;
    past_.clear();
    future_.clear();
    inStroke_ = false;
    changed();
}

bool EditorSession::paint(int row, int column, int code) {
    if (row < 0 || row >= levels::kMapRows || column < 0 || column >= levels::kMapColumns) return false;
    if (!levels::isCellCode(static_cast<float>(code))) return false;
    float& cell = design_.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (cell == static_cast<float>(code)) return false;
    // Copied before the exits are swept, so one undo brings the old exit back too. The new code is
    // written after the sweep, which would otherwise empty it.
    const levels::MapDesign before = design_;
    if (levels::isExitCode(code))
        for (auto& line : design_.cells)
            for (float& other : line)
                if (levels::isExitCode(static_cast<int>(other))) other = 0.0f;
    cell = static_cast<float>(code);
    if (!inStroke_) record(before);
    changed();
    return true;
}

void EditorSession::beginStroke() {
    if (inStroke_) endStroke();
    strokeStart_ = design_;
    inStroke_ = true;
}

void EditorSession::endStroke() {
    if (!inStroke_) return;
    inStroke_ = false;
    // A stroke that ends with the map as it began adds no step and leaves redo intact.
    if (!same(strokeStart_, design_)) record(strokeStart_);
}

void EditorSession::clear() {
    levels::MapDesign emptied = design_;
    emptied.cells = {};
    if (same(emptied, design_)) return;
    endStroke();
    record(std::exchange(design_, emptied));
    changed();
}

bool EditorSession::setStyle(int style) {
    if (style < 0 || style >= levels::kMapStyles) return false;
    if (style == design_.style) return true;
    // An open stroke becomes its own step first, so undo takes back the look and the paints
    // separately.
    endStroke();
    record(design_);
    design_.style = style;
    changed();
    return true;
}

bool EditorSession::setName(const std::string& name) {
    if (!levels::isMapName(name)) return false;
    if (name == design_.name) return true;
    endStroke();
    record(design_);
    design_.name = name;
    changed();
    return true;
}

bool EditorSession::undo() {
    endStroke();
    if (past_.empty()) return false;
    future_.push_back(std::exchange(design_, std::move(past_.back())));
    past_.pop_back();
    changed();
    return true;
}

bool EditorSession::redo() {
    // If an open stroke changed the map, recording it empties future_, and redo then returns
    // false.
    endStroke();
    if (future_.empty()) return false;
    past_.push_back(std::exchange(design_, std::move(future_.back())));
    future_.pop_back();
    changed();
    return true;
}

void EditorSession::record(const levels::MapDesign& before) {
    past_.push_back(before);
    // The 201st step pushes out the oldest.
    if (past_.size() > kHistory) past_.erase(past_.begin());
    future_.clear();
}

void EditorSession::changed() {
    faults_ = levels::designFaults(design_);
    ++revision_;
}

}  // namespace editor
