/*
 * Stretches a field between two points and moves an icon across it along a curve. `Init` has to
 * come before `StartMove`, as it sets the field's size and the direction that `Move` reads. With
 * `startMoveInEnableObject` set, enabling the component does both by itself.
 */
#include "game/core/UI_MoveElementSystem.h"

#include "engine/scene/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/ScreenRouting.h"
#include "game/core/config/ProxyEnumData.h"
#include "game/core/toolkit/GameFuncs.h"

namespace brumvex {

REGISTER_COMPONENT(UI_MoveElement)
REGISTER_COMPONENT(UI_MoveElementSystem)

void UI_MoveElement::Init(AnyEnum type, bool keepIcon)
{
    if (!keepIcon)
        Ico->sprite = ProxyEnumData::GetSpriteBy(type);
    constexpr float kGrantedAfter = 2;
    // A fixed delay that does not follow `timeMove`. A scene load cancels it.
    GameFuncs::DoActionAfterTime(kGrantedAfter, ScreenRouting::RefreshMarkers);
}

void UI_MoveElementSystem::Init(AnyEnum type, Vec3 finish, Vec3 start)
{
    _move.Stop();
    _reverseMove = finish.x < start.x;
    // A way of (-300, 200) at a canvas scale of 2 gives a field of 150 by 100; the lost sign lives
    // on in `_reverseMove`.
    objFieldOfMotion->size = glm::abs(Vec2(finish - start)) / Canvas::Scale();
    objFieldOfMotion->Settle();
    objFieldOfMotion->Owner().SetPosition((finish + start) * 0.5f);
    moveElement->Init(type, startMoveInEnableObject);
}

void UI_MoveElementSystem::StartMove()
{
    _move.Stop();
    _move = StartSequence(Move());
}

void UI_MoveElementSystem::OnEnable()
{
    objMove->Owner().SetActive(false);
    _delayedStart.Stop();
    _delayedStart = StartSequence(StartByItself());
}

Sequence UI_MoveElementSystem::StartByItself()
{
    co_await Frames(3);
    if (!startMoveInEnableObject)
        co_return;
    Init({}, IfUseStartMoveInEnableObject_Finish->Position(), IfUseStartMoveInEnableObject_Start->Position());
    StartMove();
}

Sequence UI_MoveElementSystem::Move()
{
    co_await NextFrame();
    objMove->Owner().SetActive(true);

    const float first = curveMove.keys.at(0).time;
    const float last = curveMove.EndTime();
    float x = _reverseMove ? last : first;
    // With keys from 0 to 1 and a `timeMove` of 2, a reversed flight starts at x = 1 and runs at
    // -0.5 a second.
    const float speed = (_reverseMove ? first - last : last - first) / timeMove;
    for (float elapsed = 0; elapsed < timeMove; elapsed += Time::Delta()) {
        objMove->Owner().SetLocalScale(Vec3(curveScale.Evaluate(elapsed / timeMove)));
        x += speed * Time::Delta();
        const float y = curveMove.Evaluate(x);
        // Nothing in the loop switches it on again, so the icon stays hidden for the rest of the
        // flight.
        if (x < 0 || y < 0)
            objMove->Owner().SetActive(false);
        objMove->at = Vec2(x, y) * objFieldOfMotion->size;
        co_await NextFrame();
    }
    objMove->Owner().SetActive(false);
}

} // namespace brumvex
