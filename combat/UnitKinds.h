#pragma once

namespace game {
class Unit;
}

namespace combat {

// The class lists the senders test before calling a receive operation. Each test admits subclasses;
// null is never on a list.

/// The nine enemy classes: what a player's shot hurts.
bool isEnemy(const game::Unit* unit);
/// Vrag_serii, Vrag_geltii and Vrag_Sirenevii: what trigger points send to.
bool isPointDriven(const game::Unit* unit);
/// The player's character: what enemy shots and spikes hurt.
bool isCharacter(const game::Unit* unit);

}  // namespace combat
