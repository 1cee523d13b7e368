#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// A numbered volume to drive through.
class AbstractCheckPoint : public Component {
public:
    int Index = 1; ///< They are due in this order, from 1

    FIELDS(AbstractCheckPoint, Index)

    /// The callback gets the `Index` when it is passed.
    void Init(std::function<void(int)> actionTriggerEnter) { _actionTriggerEnter = std::move(actionTriggerEnter); }
    void OnTriggerEnter(Collider& other) override { CheckCollision(other); }

protected:
    virtual void CheckCollision(Collider& collider) = 0;

    std::function<void(int)> _actionTriggerEnter;
};

class CheckPoint : public AbstractCheckPoint {
protected:
    void CheckCollision(Collider& collider) override;
};

/// Shows the checkpoint that is due, and no other, and counts each pass for the stage's mission.
class CheckPointsController : public Component {
public:
    Event<int> onTriggerCheckPoint;            ///< With the number of the one that was passed
    Event<Ref<Object>> onActiveNextCheckPoint; ///< Empty if none has the number that is due

    /// A second call only changes the target.
    void Init(int countCheckPoint);
    Ref<Object> ActiveNextCheckPoint();
    /// Shows only that one, without an event.
    void SetActiveCheckPoint(int index);
    /// Shows the one that is due.
    Ref<Object> GetCurrentCheckPointAndActive();
    Ref<CheckPoint> GetCheckPointByIndex(int index) const;
    void DisableAllCheckPoint();
    int CheckPointsCount() const { return int(_checkPoints.size()); }

private:
    void OnStart() override;
    void Event_OnTriggerEnter_CheckPoint(int indexCheckPoint);

    std::vector<Ref<CheckPoint>> _checkPoints;
    int _index = 0; ///< The number that is due
    int _target = 0;
    bool _isInited = false;
};

} // namespace brumvex
