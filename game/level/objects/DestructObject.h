#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "game/core/toolkit/Pool.h"

#include <optional>

namespace brumvex {

/// Breaks its object into prepared parts, once.
class DestructObject : public Component {
public:
    std::vector<Ref<Object>> Parts;         ///< Children of one hidden folder
    bool MissionON = false;                 ///< Counts for the stage's mission
    float TimeToDestroyGOAfterDestruct = 0; ///< Seconds that the object outlasts the break; the parts stay longer
    bool IsFreezedDestruct = false;         ///< It cannot break
    bool IsDestructOnEnable = false;

    FIELDS(DestructObject, Parts, MissionON, TimeToDestroyGOAfterDestruct, IsFreezedDestruct, IsDestructOnEnable)

    /// The parts fly away from the point.
    void Destruct(Vec3 point);
    void Destruct() { Destruct(Position()); }
    bool IsDestructed() const { return _isDestructed; }

private:
    void OnEnable() override;
    void OnStart() override;
    void ReleaseParts(Vec3 point);

    bool _isDestructed = false;
};

/// Breaks once it has been pushed off its place, and may explode.
class ObjectMoveToDestroy : public Component {
public:
    bool MissionON = false;      ///< Counts for the stage's mission
    float DistanceToDestroy = 2; ///< Units from where it stood
    float TimeToOff_Sec = 0;     ///< Seconds from the break until its art shrinks away; 0 is never
    Ref<Object> Art;
    float Art_SpeedMultiplier = 2;              ///< The share of its size that it loses per second
    Pool::Bomb BombTypeBoom = Pool::Bomb::none; ///< Goes off at the break, and spares the player

    FIELDS(ObjectMoveToDestroy, MissionON, DistanceToDestroy, TimeToOff_Sec, Art, Art_SpeedMultiplier, BombTypeBoom)

    void Destruct();
    bool IsDestructed() const { return _isDeath; }

private:
    void OnStart() override { _startPosition = Position(); }
    void OnStep() override;
    Sequence ShrinkAway();
    void Explode();

    Vec3 _startPosition = kZero;
    bool _isDeath = false;
};

/// Lists the objects of one kind that count for a mission. It looks for them once, so broken and gone ones stay in it.
template <class T>
class MissionObjects_Level : public Component {
protected:
    const std::vector<Ref<T>>& Objects()
    {
        if (!_objects) {
            _objects = World::FindAll<T>();
            std::erase_if(*_objects, [](const Ref<T>& object) { return !object->MissionON; });
        }
        return *_objects;
    }

private:
    std::optional<std::vector<Ref<T>>> _objects;
};

class DestructObjects_Level : public MissionObjects_Level<DestructObject> {
public:
    const std::vector<Ref<DestructObject>>& GetDestructObjects() { return Objects(); }
};

class MoveToDestroyObjects_Level : public MissionObjects_Level<ObjectMoveToDestroy> {
public:
    const std::vector<Ref<ObjectMoveToDestroy>>& GetMoveToDestroyObjects() { return Objects(); }
};

} // namespace brumvex
