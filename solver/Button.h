#pragma once

#include <array>
#include <optional>
#include <string>

namespace solver {

/// The three in-level buttons a player's thumbs reach.
enum class Button { Run, Jump, Attack };

inline constexpr std::array<Button, 3> kButtons{Button::Run, Button::Jump, Button::Attack};

/// The scene object name of the button ("But_Run", "But_Jump", "But_Attack").
const std::string& buttonName(Button button);
/// The button with that object name, if it is one of the three.
std::optional<Button> buttonNamed(const std::string& name);

}  // namespace solver
