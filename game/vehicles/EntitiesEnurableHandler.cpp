#include "game/vehicles/EntitiesEnurableHandler.h"

namespace brumvex::EntitiesEnurableHandler {

bool IsNull(const IActor* entity)
{
    // A raw pointer cannot tell that its component has gone, so ask the component's own lifeline.
    if (!entity)
        return true;
    const auto* tracked = dynamic_cast<const Tracked*>(entity);
    return tracked && tracked->IsGone();
}

bool ExistInAngleByAxisXZ(const IReadOnlyPosition& entity, const IReadOnlyTransform& transform, float minAngle,
                          float maxAngle)
{
    const float angle = VectorHelper::GetAngleByAxisXZ(transform, entity.Position());
    return minAngle <= angle && angle <= maxAngle;
}

bool Intersects(const Bounds& a, const Bounds& b)
{
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y && a.min.z <= b.max.z &&
           a.max.z >= b.min.z;
}

} // namespace brumvex::EntitiesEnurableHandler
