#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;

/// A gate through which the enemies of a wave come in.
class SpawnEnemyPoint : public Component {
public:
    int PointIndex = 0;                ///< The number by which a wave names it, from 1
    Ref<Animator> StartSpawn_Animator; ///< Open on "is_ON"
    Ref<Object> SpawnPoint;            ///< The pose that a car starts from

    FIELDS(SpawnEnemyPoint, PointIndex, StartSpawn_Animator, SpawnPoint)

    /// Places an inactive car. The one that starts the opening waits until the gate is open; any later one goes out at
    /// once, and lets out the one waiting before it.
    void StartSpawn(Object& car);
    void EndSpawn();

private:
    Sequence Open();
    Sequence Close();
    void SetGate(bool open);
    void Release();

    Ref<Object> _enemy; ///< Placed, and not yet let out
    bool _active = false;
    SequenceHandle _opening;
    SequenceHandle _closing;
};

} // namespace brumvex
