#pragma once

namespace engine {
class Behaviour;
class Collider;
}  // namespace engine

namespace combat {

/// A straight shot meets `other`: a player's shot sends ReceveDamage_Vrag to one of the nine enemy classes,
/// an enemy's shot sends ReceveDamage_Character to the character; after a hit the shot is destroyed at once.
/// Anything else is passed through.
void straightShotHit(engine::Behaviour& shot, bool firedByPlayer, engine::Collider& other);
/// A lobbed shot meets `other`: only the character is hit (ReceveDamage_Character, then the shot is
/// destroyed at once).
void enemyShotHit(engine::Behaviour& shot, engine::Collider& other);

}  // namespace combat
