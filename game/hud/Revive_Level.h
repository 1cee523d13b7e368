#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class Level_Controller;

/// Offers the dying car a second life, which begins with a blast that clears the enemies around it.
class Revive_Level : public Component {
public:
    static constexpr float SECONDS_DELAY_TO_DRIVE_CAR_AFTER_REVIVE = 1.2f;

    float TimeShckedEnemiesReviwe = 4; ///< Seconds
    float explosionRadius = 10;
    float explosionForce = 7000;
    Ref<Animator> GFX_AnimatorReviwe; ///< The effect; it is moved to the car
    bool ReviveProcess = false;       ///< The offer is open

    FIELDS(Revive_Level, TimeShckedEnemiesReviwe, explosionRadius, explosionForce, GFX_AnimatorReviwe)

    void Init(Ref<Level_Controller> lc);
    /// Closes play and opens the offer. `onRevive` runs when the car is back. Does nothing once the run has ended.
    void Revive(Action onRevive = {});
    /// The two answers. Only the first to an open offer counts.
    void GetRevive();
    void NotRevive();

private:
    /// Takes the offer back without an outcome.
    void Withdraw();
    Sequence ReviveDelayer();
    Sequence BringBack();
    void ShockEnemies() const;
    void PushCarsAway() const;

    Ref<Level_Controller> _levelController;
    Action _onRevive;
    SequenceHandle _countdown;
};

} // namespace brumvex
