#pragma once

#include "game/level/cinematics/Cinematic.h"

namespace brumvex {

class SoundListener;

/// A shot of the boss and the player's car, heard from its camera.
class CinematicBoss : public Cinematic {
public:
    Ref<SoundListener> studioListener; ///< For when it plays outside a level; may be empty
    Ref<Object> placeForPlayerCar;     ///< Gets a model of the player's car

    FIELDS(CinematicBoss, studioListener, placeForPlayerCar)

    /// Takes the level's sound listener.
    virtual void Activate();
    /// Ends it without the callback.
    void StopCinema();
    void OnCinematicEnd() override;

protected:
    void OnDisable() override;

private:
    void OnStart() override;
    void ReturnListener();

    bool _hasListener = false;
    Ref<Object> _parantStudioListenerOld;
};

/// Plays before the first fight with a boss.
class Cinematic_Boss_Intro : public CinematicBoss {
private:
    void OnCreate() override;
};

/// An intro in which scraps fly through a wall, which is solid only afterwards.
class Cinematic_Boss_Intro_01 : public Cinematic_Boss_Intro {
public:
    Ref<Collider> colliderWall_FromDropScraps;

    FIELDS(Cinematic_Boss_Intro_01, colliderWall_FromDropScraps)

    void OnCinematicEnd() override;

private:
    void OnCreate() override { SetWall(false); }
    void OnDestroy() override { SetWall(true); }
    void SetWall(bool solid);
};

class Cinematic_Boss_Intro_02 : public Cinematic_Boss_Intro {};

/// Plays after the first win over a boss. Its animator's object is hidden until then.
class Cinematic_Boss_Defeat : public CinematicBoss {
public:
    Action actionAfteActivate; ///< Lets the dead boss stay in view until the shot has begun

    void Activate() override;

private:
    void OnCreate() override;
};

/// The car that a boss holds captive, and the shot in which it is freed. The gator's has a second part.
class Cinematic_ImprisonedCar : public Component {
public:
    Ref<Object> placeForPlayerCar;
    Ref<Object> placeForImprisonedCar;
    Ref<Animator> animator; ///< Starts on "is_CINEMATIC" and goes on with "is_GATOR"; switches the camera on
    Ref<Camera> camera;

    FIELDS(Cinematic_ImprisonedCar, placeForPlayerCar, placeForImprisonedCar, animator, camera)
    METHODS(Cinematic_ImprisonedCar, AnimEvent_EndCinema, AnimEvent_StartCinema2, AnimEvent_EndCinema2)

    /// Shows the captive, or destroys itself if the boss was beaten before.
    void Init();
    void EnableGO() { Owner().SetActive(true); }
    /// Calls back once.
    void PlayCinema(Action onEndCinema);
    void PlayCinemaGatorRocket();
    void SkipCinema();

    void AnimEvent_EndCinema();
    void AnimEvent_StartCinema2();
    void AnimEvent_EndCinema2() { End(); }

private:
    void OnCreate() override;
    void End();

    Action _onEndCinema;
    Ref<Object> _carImprisonedCar;
    bool _isUnlockedGator = false;
};

} // namespace brumvex
