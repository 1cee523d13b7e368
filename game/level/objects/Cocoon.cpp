/*
 * Runs a cocoon's life as a chain of sequences. StartTransformToEnemy grows the shell and its
 * collider together, then the bar fills, the shell gives way to debris and a car is created, held
 * still for a moment and released. The debris shrinks at last and the whole object is destroyed. A
 * hit or a touch by the player's car can break in at each stage through DestroyCocoon, which stops
 * the sequences and lets nothing later in the chain run.
 */
#include "game/level/objects/Cocoon.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/core/Layers.h"
#include "game/hud/BarSystem.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/level/Missions_Level.h"
#include "game/level/objects/DestructObject.h"
#include "game/level/objects/LevelLinks.h"
#include "game/vehicles/Car_Enemy.h"

namespace brumvex {

REGISTER_COMPONENT(Cocoon)

namespace {

constexpr Vec3 kHatchOffset{0, 0.25f, 0};
constexpr float kReleaseAfter = 0.8f; ///< Game seconds from the hatching until the car drives
constexpr float kScrapsStay = 5;      ///< Game seconds before the debris shrinks away

} // namespace

void Cocoon::OnCreate()
{
    // Starts without size, like the shell, and ScaleTo lets both grow.
    if (mainCollider)
        mainCollider->SetRadius(0);
}

void Cocoon::OnEnable()
{
    if (artGO)
        artGO->SetLocalScale(kZero);
    if (!BarSystem) {
        LogError(" Bar system not usign to  {}", Owner().Name());
        return;
    }
    BarSystem->SetProcBarValue(0);
}

Bounds Cocoon::PhysicGlobalWorldBounds() const
{
    return mainCollider ? mainCollider->Bounds() : Bounds{Position(), kZero};
}

void Cocoon::StartTransformToEnemy(Pool::Enemy enemyType)
{
    _enemyType = enemyType;
    ScaleCocoonTo(scaleArtCocoon, [this] { OnShowed(); });
}

void Cocoon::ScaleCocoonTo(float targetScale, Action onComplete)
{
    // A call during a running change is dropped together with its callback. Without a shell the
    // callback doesn't run either, so the hatching never starts.
    if (_scaleCononTo_Cor.IsRunning() || !artGO)
        return;
    _scaleCononTo_Cor = StartSequence(ScaleTo(artGO, targetScale, true, std::move(onComplete)));
}

void Cocoon::ScaleScrapBottomTo(float targetScale, Action onComplete)
{
    if (_scaleBottomScrapTo_Cor.IsRunning() || !scrapBottomGO)
        return;
    _scaleBottomScrapTo_Cor = StartSequence(ScaleTo(scrapBottomGO, targetScale, false, std::move(onComplete)));
}

Sequence Cocoon::ScaleTo(Ref<Object> art, float targetScale, bool followCollider, Action onComplete)
{
    const float startScale = art->LocalScale().x;
    // The art is tested on each pass because it may be destroyed during the wait. With 0.5 s and
    // frames of 0.1 s, growing from 0 to 1 goes through 0.2, 0.4, 0.6, 0.8 and 1.
    for (float elapsed = 0; elapsed < timeScaling && art;) {
        elapsed += Time::Delta();
        const float scale = Lerp(startScale, targetScale, std::clamp(elapsed / timeScaling, 0.0f, 1.0f));
        art->SetLocalScale(kOne * scale);
        if (followCollider && mainCollider)
            mainCollider->SetRadius(scale);
        co_await NextFrame();
    }
    if (!art)
        co_return;
    // Sets the exact end size, also when timeScaling is 0 and the loop never ran.
    art->SetLocalScale(kOne * targetScale);
    if (followCollider && mainCollider)
        mainCollider->SetRadius(targetScale);
    if (onComplete)
        onComplete();
}

void Cocoon::OnShowed()
{
    if (!_isDestroying)
        StartSequence(Hatch());
}

void Cocoon::ShowBar(float value)
{
    if (BarSystem)
        BarSystem->SetProcBarValue(value);
}

Sequence Cocoon::Hatch()
{
    for (float elapsed = 0; elapsed < timeTransforming;) {
        elapsed += Time::Delta();
        ShowBar(elapsed / timeTransforming);
        co_await NextFrame();
    }
    if (BarSystem)
        BarSystem->Owner().SetActive(false);
    // Has to be off before HatchCar, which puts the car only 0.25 units above this spot.
    if (mainCollider)
        mainCollider->SetEnabled(false);
    if (artGO)
        artGO->SetActive(false);
    if (scrapBottomGO) {
        // As a child of the owner, the debris is destroyed along with it in OnHidden.
        scrapBottomGO->SetParent(Ref<Object>(&Owner()), Keep::WorldPose);
        scrapBottomGO->SetActive(true);
    }
    if (TransformParticle)
        TransformParticle->SetActive(true);
    HatchCar();
    StartSequence(HideScraps());
}

void Cocoon::HatchCar()
{
    const Ref<Level_Controller> level = LevelLinks::Level();
    const Ref<EnemyGenerator> generator = level ? level->Enemy_Generator : Ref<EnemyGenerator>();
    // If the generator refuses, no car comes out, but the debris still shrinks and the cocoon
    // goes.
    if (!generator || !generator->GetIsCanGenerate())
        return;
    _carEnemy = generator->CreateEnemyByType(_enemyType, Position() + kHatchOffset, Owner().Rotation());
    if (!_carEnemy)
        return;
    _carEnemy->Owner().SetLocalRotation(kNoRotation);
    // Holds the car still until ActivateEnemy.
    if (_carEnemy->Body_RB)
        _carEnemy->Body_RB->SetKinematic(true);
    _carEnemy->Init(
        [generator](Car& car) {
            if (generator)
                generator->EnemyDeath(car);
        },
        false, _carEnemy->FuncGetActors());
    // The release at 0.8 s comes before the debris begins to shrink at 5 s, so the cocoon is
    // normally still there to do it.
    StartSequence([](Ref<Cocoon> self) -> Sequence {
        co_await Seconds(kReleaseAfter);
        if (self)
            self->ActivateEnemy();
    }(Ref<Cocoon>(this)));
}

void Cocoon::ActivateEnemy()
{
    if (!_carEnemy)
        return;
    if (_carEnemy->Body_RB)
        _carEnemy->Body_RB->SetKinematic(false);
    // The car joins the enemy layer only now, when it can move.
    _carEnemy->Owner().SetLayer(Layers::kEnemy);
}

Sequence Cocoon::HideScraps()
{
    co_await Seconds(kScrapsStay);
    ScaleScrapBottomTo(0, [this] { OnHidden(); });
}

void Cocoon::OnHidden()
{
    if (!_isDestroying)
        Destroy(&Owner());
}

void Cocoon::DestroyCocoon()
{
    // Several contacts or hits may arrive for one cocoon, and only the first may count a kill.
    if (std::exchange(_isDestroying, true))
        return;
    StopSequences();
    if (destructObjectSystem)
        destructObjectSystem->Destruct(Position());
    if (mainCollider)
        DestroyComponent(mainCollider);
    // Before the hatching there is no car, so breaking the cocoon then adds nothing to the kill
    // counter.
    if (_carEnemy) {
        _carEnemy->Owner().SetActive(false);
        if (const Ref<Missions_Level> missions = LevelLinks::Missions())
            missions->AddMissionCounter(MissionType::EnemyKilled, 1);
    }
    // Removes the component only, and the owner object stays in the scene.
    DestroyComponent(Ref<Component>(this));
}

void Cocoon::TakeDamage(Ref<IActor> /*attacker*/, DamageType /*damageType*/, float /*damage*/, KillCallback onKill)
{
    // Attacker, type and amount of damage play no part: a single hit breaks the cocoon.
    DestroyCocoon();
    if (onKill)
        onKill(*this);
}

void Cocoon::OnCollisionEnter(const Collision& collision)
{
    const Ref<Level_Controller> level = LevelLinks::Level();
    if (!level)
        return;
    const Ref<Body> body = collision.other.AttachedBody();
    // The body's owner is preferred, as the collider touched may belong to a child object of the
    // car.
    const int id = body ? body->Owner().Id() : collision.other.Owner().Id();
    if (level->TryGetCarByInstanceID(id, false, false, true))
        DestroyCocoon();
}

} // namespace brumvex
