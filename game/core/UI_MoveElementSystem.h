#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "game/core/toolkit/SerializedEnum.h"

namespace brumvex {

class Image;
class Widget;

/// The icon of a reward in flight.
class UI_MoveElement : public Component {
public:
    Ref<Image> Ico;

    FIELDS(UI_MoveElement, Ico)

    /// Takes the reward's icon unless told to keep its own, and refreshes the scene's markers once it has arrived.
    void Init(AnyEnum type, bool keepIcon);
};

/// Flies a reward's icon along a curve from where it was won to where it goes.
class UI_MoveElementSystem : public Component {
public:
    Curve curveMove;              ///< Height in the field, from its left to its right; the icon is gone below 0
    Curve curveScale;             ///< Over the share of the time that has passed
    float timeMove = 1;           ///< Game seconds
    Ref<Widget> objFieldOfMotion; ///< Is stretched between start and finish
    Ref<Widget> objMove;          ///< Anchored to the field's bottom left
    Ref<UI_MoveElement> moveElement;
    bool startMoveInEnableObject = false; ///< Flies between the next two whenever it is enabled
    Ref<Object> IfUseStartMoveInEnableObject_Start;
    Ref<Object> IfUseStartMoveInEnableObject_Finish;

    FIELDS(UI_MoveElementSystem, curveMove, curveScale, timeMove, objFieldOfMotion, objMove, moveElement,
           startMoveInEnableObject, IfUseStartMoveInEnableObject_Start, IfUseStartMoveInEnableObject_Finish)

    /// The two points are positions of widgets.
    void Init(AnyEnum type, Vec3 finish, Vec3 start);
    void StartMove();

private:
    void OnEnable() override;
    Sequence StartByItself();
    Sequence Move();

    SequenceHandle _move;
    SequenceHandle _delayedStart;
    bool _reverseMove = false;
};

} // namespace brumvex
