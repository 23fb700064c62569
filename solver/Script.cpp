/*
 * Keeps a list of button taps sorted by frame and then by button, which the lookup by frame
 * depends on. Taps enter one at a time through add, which keeps two taps of the same button at
 * least kMinGap frames apart, while the editing methods leave the script alone and return changed
 * copies.
 */
#include "solver/Script.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "app/InputScript.h"

namespace solver {

// Frames count from 1. A distance of exactly kMinGap is allowed, and different buttons may share a
// frame.
bool Script::allows(int frame, Button button) const {
    if (frame < 1) return false;
    return std::none_of(taps_.begin(), taps_.end(),
                        [&](const Tap& tap) { return tap.button == button && std::abs(tap.frame - frame) < kMinGap; });
}

bool Script::add(int frame, Button button) {
    if (!allows(frame, button)) return false;
    // Inserting at the sorted place spares a sort and lets taps be added in any order.
    const auto at = std::upper_bound(taps_.begin(), taps_.end(), Tap{frame, button}, [](const Tap& a, const Tap& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.button < b.button;
    });
    taps_.insert(at, Tap{frame, button});
    return true;
}

std::vector<Button> Script::tapsAt(int frame) const {
    std::vector<Button> out;
    auto it = std::lower_bound(taps_.begin(), taps_.end(), frame, [](const Tap& tap, int f) { return tap.frame < f; });
    for (; it != taps_.end() && it->frame == frame; ++it) out.push_back(it->button);
    return out;
}

// Offsets belong to taps by their index before the move; surplus offsets are ignored and taps
// without one stay put. Frames stop at 1, so a tap at 3 moved by -5 lands there. The spacing kept
// by add isn't applied here.
Script Script::shifted(const std::vector<int>& offsets) const {
    Script out;
    out.taps_ = taps_;
    for (std::size_t i = 0; i < out.taps_.size() && i < offsets.size(); ++i)
        out.taps_[i].frame = std::max(1, out.taps_[i].frame + offsets[i]);
    // Moved taps can overtake each other, so the order is restored; an index may then mean another
    // tap than before.
    std::stable_sort(out.taps_.begin(), out.taps_.end(), [](const Tap& a, const Tap& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.button < b.button;
    });
    return out;
}

// An index past the end gives an unchanged copy.
Script Script::without(std::size_t tap) const {
    Script out = *this;
    if (tap < out.taps_.size()) out.taps_.erase(out.taps_.begin() + static_cast<std::ptrdiff_t>(tap));
    return out;
}

// The tap at the given frame itself is left out.
Script Script::before(int frame) const {
    Script out;
    for (const Tap& tap : taps_)
        if (tap.frame < frame) out.taps_.push_back(tap);
    return out;
}

std::string Script::toLines() const {
    std::ostringstream out;
    for (const Tap& tap : taps_) out << tap.frame << " tap " << buttonName(tap.button) << '\n';
    return out.str();
}

// Lines may come in any order, as add sorts them in. Input other than a tap on a known button is
// an error rather than being skipped.
Script Script::fromLines(const std::string& text, const std::string& origin) {
    Script script;
    for (const app::InputLine& line : app::parseInputScript(text, origin)) {
        const auto where = origin + ":" + std::to_string(line.lineNumber) + ": ";
        const auto button = line.kind == app::InputLine::Kind::Tap ? buttonNamed(line.objectName) : std::nullopt;
        if (!button) throw std::runtime_error(where + "only taps on But_Run, But_Jump and But_Attack are played");
        if (!script.add(line.frame, *button))
            throw std::runtime_error(where + "a second tap of " + line.objectName + " within " +
                                     std::to_string(kMinGap) + " frames");
    }
    return script;
}

}  // namespace solver
