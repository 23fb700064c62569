#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Collider;
}

namespace game {

/// Base of everything a shot, spikes or a trigger point can act on. Senders take the Unit of the other
/// collider's object, test its class against their own list, and call a receive operation; the receive
/// operation vibrates where it should and passes on to the reaction the subclass overrides.
/// The virtual operations are declared in their fixed slot order.
class Unit : public engine::Behaviour {
public:
    int Vibro = 0;

    void fields(engine::FieldVisitor& v) override;
    /// A bare Unit reads the vibration switch (written 1 when missing). Subclasses replace this step.
    void start() override;

    /// An enemy is hit by the player's shot: vibrate when Vibro is 1, then Die.
    virtual void ReceveDamage_Vrag();

protected:
    virtual void Die() {}

public:
    virtual void Receve_Point_1();
    virtual void Receve_Point_2();
    virtual void Receve_Point_3();

protected:
    virtual void Point_1() {}
    virtual void Point_2() {}
    virtual void Point_3() {}

public:
    /// The player is hit by an enemy shot or by spikes: vibrate when Vibro is 1, then Die_Character.
    virtual void ReceveDamage_Character();

protected:
    virtual void Die_Character() {}

public:
    /// The Unit of the collider's object (the first behaviour that is a Unit), or null.
    static Unit* of(engine::Collider& collider);

private:
    void vibrateOnDamage();
};

}  // namespace game
