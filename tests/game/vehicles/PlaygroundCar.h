#pragma once

#include "engine/physics/Body.h"
#include "engine/platform/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Player.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace brumvex {

/// One of the player's cars, the beetle unless told, in the playground, in play, driven by the keys.
struct PlaygroundCar {
    TestEngine engine;
    Ref<Car_Player> car;
    std::vector<Ref<IActor>> actors; ///< What its jaws and weapons may find
    int deaths = 0;

    explicit PlaygroundCar(Vec3 position = {0, 0.6f, -6}, Vec3 angles = kZero, const std::string& name = "beetle")
    {
        engine.LoadScene("playground");
        engine.RunFrames(1);
        Game::AddNextState(GameState::Level);
        Level_Controller::SetIsGamePlay(true);
        Level_Controller::SetIsPlayerCanTakeDmg(true);
        car = Add("extends: cars/" + name, position, angles);
        car->Init([this](Car&) { ++deaths; },
                  [this] {
                      ActorList list;
                      for (const Ref<IActor>& actor : actors) {
                          if (actor)
                              list.push_back(actor.Get());
                      }
                      return list;
                  });
        actors.emplace_back(car);
    }

    ~PlaygroundCar()
    {
        for (const Key key : {Key::Left, Key::Right, Key::X, Key::Space})
            Input::Push(KeyEvent{key, false});
    }

    /// Another car of the playground, from YAML in the form of a template.
    Ref<Car_Player> Add(const std::string& yaml, Vec3 position, Vec3 angles = kZero)
    {
        Object& object = engine.Spawn(yaml);
        object.SetPose(position, Euler(angles));
        return object.Get<Car_Player>();
    }

    static void Press(Key key, bool down = true) { Input::Push(KeyEvent{key, down}); }

    Body& RB() const { return *car->Body_RB; }
    float Speed() const { return glm::length(RB().Velocity()); }
    /// Degrees, -180..180, from +z towards +x.
    float Heading() const
    {
        const Vec3 forward = car->Forward();
        return std::atan2(forward.x, forward.z) * kRadToDeg;
    }
    bool Upright() const { return car->Owner().Up().y > 0.9f; }
};

} // namespace brumvex
