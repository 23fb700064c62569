/*
 * Maps buttons to scene object names and back; the name array is indexed by the enum's value, so
 * both orders must match.
 */
#include "solver/Button.h"

namespace solver {

const std::string& buttonName(Button button) {
    static const std::array<std::string, 3> names{"But_Run", "But_Jump", "But_Attack"};
    return names[static_cast<std::size_t>(button)];
}

std::optional<Button> buttonNamed(const std::string& name) {
    for (Button button : kButtons)
        if (buttonName(button) == name) return button;
    return std::nullopt;
}

}  // namespace solver
