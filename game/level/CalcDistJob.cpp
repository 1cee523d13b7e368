/*
 * Measures the distances from one object to a list of others on worker tasks, and fills that list
 * from a folder of the scene. `FindObjsInHierachy` collects once, on creation, hands cars to the
 * job, and then waits for the player's car to serve as the origin. Rubies are collected but not
 * handed over. `Transforms` and `Distances` match by index.
 */
#include "game/level/CalcDistJob.h"

#include "engine/base/Log.h"
#include "engine/base/Parallel.h"
#include "engine/scene/Register.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"

#include <limits>

namespace brumvex {

REGISTER_COMPONENT(CalcDistJob)
REGISTER_COMPONENT(FindObjsInHierachy)

namespace {

constexpr std::size_t kObjectsPerTask = 64;
constexpr const char* kRubyTag = "Ruby";

} // namespace

void CalcDistJob::CalcDistanceToObjs()
{
    // `CountStep` never resets its counter, so without this line every later step would count as
    // due. With a maximum of 60, the 61st step is the one that measures.
    CurrentCountFixedFrame_CalcDist = 0;
    const std::size_t count = Transforms.size();
    // Infinity stays for objects that are gone, and for all of them while there is no origin, so
    // they lose every comparison for the nearest.
    Distances.assign(count, std::numeric_limits<float>::infinity());
    if (count == 0 || !TransformMain)
        return;

    // The workers may not touch objects, so the positions are read here first.
    const Vec3 main = TransformMain->Position();
    std::vector<Vec3> positions(count);
    std::vector<char> present(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (Transforms[i]) {
            positions[i] = Transforms[i]->Position();
            present[i] = 1;
        }
    }
    // Each task writes only the entries of its own range, so `Distances` needs no lock.
    ParallelForInFrame(count, kObjectsPerTask, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            if (present[i])
                Distances[i] = Distance(main, positions[i]);
    });
}

int CalcDistJob::GetIndex_MinDistToObj() const
{
    // The strict comparison keeps the first of equals: 7, 3, 3 gives 1. An empty list also gives
    // 0, so check the size before using the result as an index.
    int nearest = 0;
    for (int i = 1; i < std::ssize(Distances); ++i)
        if (Distances[i] < Distances[nearest])
            nearest = i;
    return nearest;
}

void CalcDistJob::ShowDebugDist() const
{
    for (std::size_t i = 0; i < Distances.size(); ++i)
        Log("distance for index {}: {}", i, Distances[i]);
}

void CalcDistJob::OnStep()
{
    // With automatic measuring off, the step is not counted here, which leaves the counter to an
    // outside caller such as `OptimizeCivilCarByDist`.
    if (!IsAutoCalcOn || !CountStep())
        return;
    CalcDistanceToObjs();
    ShowDebugDist();
}

// Filling it from a folder.

void FindObjsInHierachy::OnCreate()
{
    if (!Objs_Folder)
        return;
    switch (CurrentTypeFindObj) {
    case TypeFindObj::Ruby:
        Log("Ruby");
        for (const Ref<Object>& child : Objs_Folder->ChildRefs())
            if (child && child->HasTag(kRubyTag))
                Rubies.push_back(child);
        break;
    case TypeFindObj::CarEnemy:
        Log("Enemy");
        // The member `Car_Enemy` hides the class of the same name, hence the qualified type.
        Car_Enemy = Objs_Folder->GetAllInChildren<brumvex::Car_Enemy>(Inactive::Include);
        if (CalcDistSytem)
            CalcDistSytem->SetTransforms(Car_Enemy);
        break;
    case TypeFindObj::CarCivil:
        Log("Civil");
        Car_Civils = Objs_Folder->GetAllInChildren<Car_Civil>(Inactive::Include);
        if (CalcDistSytem)
            CalcDistSytem->SetTransforms(Car_Civils);
        break;
    }
    if (CalcDistSytem)
        StartSequence(FindPlayer());
}

Sequence FindObjsInHierachy::FindPlayer()
{
    co_await Frames(2);
    // Looks once per frame, and also ends if the job disappears or someone else sets the origin.
    while (CalcDistSytem && !CalcDistSytem->TransformMain) {
        if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Player)
            CalcDistSytem->TransformMain = Ref<Object>(level->Player->Owner());
        co_await NextFrame();
    }
}

} // namespace brumvex
