#pragma once

#include "engine/Behaviour.h"

namespace combat {

/// A trigger point: sends the point operation of its kind to a point-driven enemy walking into it.
class Point : public engine::Behaviour {
public:
    /// 1, 2 or 3; any other value sends nothing.
    int type_point = 0;

    void fields(engine::FieldVisitor& v) override;
    /// Receve_Point_<type_point> to a Vrag_serii, Vrag_geltii or Vrag_Sirenevii; nothing for anyone else.
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace combat
