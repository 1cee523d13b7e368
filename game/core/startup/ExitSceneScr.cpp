/*
 * Waits half a second of real time, so a changed time scale does not stretch it, then quits the
 * engine.
 */
#include "game/core/startup/ExitSceneScr.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(ExitSceneScr)

namespace {

constexpr float kSaveGrace = 0.5f; ///< Real seconds

} // namespace

Sequence ExitSceneScr::Run()
{
    co_await RealSeconds(kSaveGrace);
    Engine::Current().Quit();
}

} // namespace brumvex
