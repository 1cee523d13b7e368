#pragma once

#include "game/vehicles/IActor.h"

#include <algorithm>
#include <ranges>
#include <span>

/// Picks targets. The filters are lazy and chain over any range of pointers or `Ref`s to actors:
///
///     using namespace EntitiesEnurableHandler;
///     IActor* prey = Nearest(getActors() | FilterByValid() | FilterByActorTypes(kinds) | FilterByDist(eye, 9), eye);
namespace brumvex::EntitiesEnurableHandler {

/// Nothing, or something destroyed.
bool IsNull(const IActor* entity);
template <class T>
bool IsNull(const Ref<T>& entity)
{
    return !entity;
}

/// It exists, is active and lives.
template <class Handle>
bool IsValid(const Handle& target)
{
    return !IsNull(target) && target->IsActive() && !target->IsDeath();
}

/// By the signed angle on the ground from where `transform` faces, both ends included.
bool ExistInAngleByAxisXZ(const IReadOnlyPosition& entity, const IReadOnlyTransform& transform, float minAngle,
                          float maxAngle);
/// Boxes that touch intersect.
bool Intersects(const Bounds& a, const Bounds& b);

inline auto FilterIsNull(bool mustNull)
{
    return std::views::filter([=](const auto& entity) { return IsNull(entity) == mustNull; });
}

inline auto FilterByActive(bool mustActive = true)
{
    return std::views::filter([=](const auto& entity) { return entity->IsActive() == mustActive; });
}

inline auto FilterByDead(bool mustDead)
{
    return std::views::filter([=](const auto& entity) { return entity->IsDeath() == mustDead; });
}

inline auto FilterByValid(bool mustValid = true)
{
    return std::views::filter([=](const auto& entity) { return IsValid(entity) == mustValid; });
}

/// The list of kinds must outlive the walk.
inline auto FilterByActorTypes(std::span<const ActorType> actorTypes)
{
    return std::views::filter([=](const auto& entity) {
        return std::ranges::find(actorTypes, entity->CurrentActorType()) != actorTypes.end();
    });
}

/// Strictly nearer.
inline auto FilterByDist(Vec3 point, float maxDistance)
{
    return std::views::filter(
        [=](const auto& entity) { return SqrDistance(entity->Position(), point) < maxDistance * maxDistance; });
}

inline auto FilterByAngleByAxisXZ(const IReadOnlyTransform& transform, float minAngle, float maxAngle)
{
    return std::views::filter([&transform, minAngle, maxAngle](const auto& entity) {
        return ExistInAngleByAxisXZ(*entity, transform, minAngle, maxAngle);
    });
}

inline auto FilterByIntersectsPhysicts(Bounds globalWorldBounds)
{
    return std::views::filter(
        [=](const auto& entity) { return Intersects(entity->PhysicGlobalWorldBounds(), globalWorldBounds); });
}

/// Those at the same distance keep their order.
template <std::ranges::range Entities>
auto SortByNearest(Entities&& entities, Vec3 point)
{
    std::vector<std::ranges::range_value_t<Entities>> sorted;
    std::ranges::copy(entities, std::back_inserter(sorted));
    std::ranges::stable_sort(sorted, {}, [&](const auto& entity) { return SqrDistance(entity->Position(), point); });
    return sorted;
}

// These three answer with an empty handle if there is none.

template <std::ranges::range Entities>
std::ranges::range_value_t<Entities> First(Entities&& entities)
{
    const auto first = std::ranges::begin(entities);
    return first == std::ranges::end(entities) ? nullptr : *first;
}

/// What `SortByNearest` would put first.
template <std::ranges::range Entities>
std::ranges::range_value_t<Entities> Nearest(Entities&& entities, Vec3 point)
{
    std::ranges::range_value_t<Entities> nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& entity : entities) {
        const float distance = SqrDistance(entity->Position(), point);
        if (!nearest || distance < nearestDistance) {
            nearest = entity;
            nearestDistance = distance;
        }
    }
    return nearest;
}

/// Maps a touched collider's object back to its actor.
template <std::ranges::range Entities>
std::ranges::range_value_t<Entities> TryFindByInstanceId(Entities&& entities, int instanceId)
{
    return First(entities | std::views::filter(
                                [=](const auto& entity) { return entity->GetSceneObjectInstanceID() == instanceId; }));
}

} // namespace brumvex::EntitiesEnurableHandler
