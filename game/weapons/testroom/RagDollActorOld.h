#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// The hit points of one part of the test room's dummy, which bombs blow apart.
class RagDollActorOld : public Component {
public:
    float maxHP = 100;

    FIELDS(RagDollActorOld, maxHP)

    void GetDmg(float dmg);
};

} // namespace brumvex
