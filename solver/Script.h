#pragma once

#include <string>
#include <vector>

#include "solver/Button.h"

namespace solver {

/// One tap: the touch begins in frame `frame` (1 is the first frame run after the level starts).
struct Tap {
    int frame = 0;
    Button button = Button::Run;
};

/// A player's input for one level: taps in frame order, at most one tap of each button per
/// kMinGap frame steps (as often as a person's thumb can tap one button again).
class Script {
public:
    static constexpr int kMinGap = 10;

    /// True when a tap of `button` in `frame` keeps the gap to every tap of it already held.
    bool allows(int frame, Button button) const;
    /// Adds the tap if allowed (keeping frame order); returns whether it was added.
    bool add(int frame, Button button);
    /// The taps that begin in `frame`, in button order.
    std::vector<Button> tapsAt(int frame) const;
    /// The script without its tap number `tap` (an index into taps()).
    Script without(std::size_t tap) const;
    /// The taps before `frame` (those of frames 1 .. frame - 1).
    Script before(int frame) const;
    /// The frame of the last tap, 0 for none.
    int lastFrame() const { return taps_.empty() ? 0 : taps_.back().frame; }
    std::size_t size() const { return taps_.size(); }
    const std::vector<Tap>& taps() const { return taps_; }

    /// The taps with tap i moved by `offsets[i]` frames (to no earlier than frame 1), in frame order
    /// again. The gap rule is not applied: a person who taps late and then early still taps twice.
    Script shifted(const std::vector<int>& offsets) const;

    /// The taps as lines of the headless runner's input files: "<frame> tap <button object name>".
    std::string toLines() const;
    /// Reads input-file text (comments allowed). Throws std::runtime_error on a line that is not a tap of
    /// one of the three buttons or that breaks the gap rule.
    static Script fromLines(const std::string& text, const std::string& origin);

private:
    std::vector<Tap> taps_;
};

}  // namespace solver
