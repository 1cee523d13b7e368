#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Car_Civil;
class Car_Enemy;

/// Measures, on all cores, how far each of many objects is from one.
class CalcDistJob : public Component {
public:
    std::vector<Ref<Object>> Transforms;     ///< The measured objects
    Ref<Object> TransformMain;               ///< What they are measured from
    bool IsAutoCalcOn = false;               ///< It measures by itself, and logs the result
    int MaxCountFixedFrame_CalcDist = 60;    ///< Physics steps to let pass between two measurements
    int CurrentCountFixedFrame_CalcDist = 0; ///< Physics steps since the last measurement

    FIELDS(CalcDistJob, Transforms, TransformMain, IsAutoCalcOn, MaxCountFixedFrame_CalcDist)

    std::vector<float> Distances; ///< One for each of `Transforms`; infinite for an object that is gone

    template <class T>
    void SetTransforms(const std::vector<Ref<T>>& components)
    {
        Transforms.clear();
        for (const Ref<T>& component : components)
            Transforms.push_back(component ? Ref<Object>(component->Owner()) : Ref<Object>());
    }

    /// Fills `Distances` inside the call.
    void CalcDistanceToObjs();
    /// Counts a physics step; true if the next measurement is due.
    bool CountStep() { return ++CurrentCountFixedFrame_CalcDist > MaxCountFixedFrame_CalcDist; }
    /// The first of the nearest; 0 if nothing was measured.
    int GetIndex_MinDistToObj() const;
    void ShowDebugDist() const;

private:
    void OnStep() override;
};

ENUM(TypeFindObj, CarCivil, CarEnemy, Ruby)

/// Collects the cars or rubies below a folder, and has a distance job measure the cars from the player's.
class FindObjsInHierachy : public Component {
public:
    Ref<Object> Objs_Folder;
    Ref<CalcDistJob> CalcDistSytem;
    TypeFindObj CurrentTypeFindObj = TypeFindObj::CarCivil;

    FIELDS(FindObjsInHierachy, Objs_Folder, CalcDistSytem, CurrentTypeFindObj)

    std::vector<Ref<Car_Civil>> Car_Civils;
    std::vector<Ref<brumvex::Car_Enemy>> Car_Enemy;
    std::vector<Ref<Object>> Rubies;

private:
    void OnCreate() override;
    Sequence FindPlayer();
};

} // namespace brumvex
