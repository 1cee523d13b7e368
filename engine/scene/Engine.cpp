/*
 * Runs one game from construction to teardown and fixes the order of work in a frame. `RunFrame`
 * alternates between `Stage` callbacks, due sequences and the phase events that services subscribe
 * to, with the physics steps, if any, in between. Due destruction and scene loads wait until the
 * late callbacks and effects are done. The quit notice goes out once, at a frame's end or else
 * from the destructor.
 */
#include "engine/scene/Engine.h"

#include "engine/base/DateTime.h"
#include "engine/base/LogBook.h"
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneQueue.h"
#include "engine/scene/SequenceRun.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Timeline.h"

namespace brumvex {
namespace {

struct Running {
    Engine* engine = nullptr;
};

void UseVirtualClock()
{
    Clock& clock = Service<Clock>();
    clock.zoneOffset = {};
    clock.utcNow = [start = DateTime::FromDate(2027, 1, 4, 12)] { return start.AddSeconds(Time::RealNow()); };
}

} // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)), _services(std::make_unique<Services>())
{
    // Services end in the reverse of this order, and these must outlast all others.
    Service<LogBook>().printInfo = _options.verbose;
    // Must come before the services below, as a service may subscribe through `Engine::Current()`
    // while it is made.
    Service<Running>().engine = this;
    Service<Timeline>();
    Service<Sequences>();
    Service<Stage>();

    Content::SetFolders(_options.contentFolders);
    Random::Seed(_options.seed);
    if (_options.headless)
        UseVirtualClock();
}

Engine::~Engine()
{
    SendQuitNotice();
    Stage& stage = Service<Stage>();
    // Scenes first, while what is kept across them still works. The roots stay, for whatever is made on the way out.
    for (const bool kept : {false, true}) {
        // A copy, so that the teardown does not walk a child list that may change under it. The
        // second round takes the children of every root, and so also what the first round left or
        // caused to be made in the scenes.
        std::vector<Object*> objects;
        for (const Object* root : stage.Top().Children()) {
            if (kept || root != &stage.Kept())
                objects.insert(objects.end(), root->Children().begin(), root->Children().end());
        }
        stage.TearDown(objects);
    }
    const std::span<Object* const> roots = stage.Top().Children();
    std::vector<Object*> rest(roots.begin(), roots.end());
    rest.push_back(&stage.Shelf());
    stage.TearDown(rest);
    stage.FreeDestroyed();
    _services.reset();
}

Engine& Engine::Current()
{
    return *Service<Running>().engine;
}

void Engine::RunFrame()
{
    if (_hasQuit)
        return;
    Stage& stage = Service<Stage>();
    Sequences& sequences = Service<Sequences>();

    Service<Timeline>().BeginFrame();
    stage.RunFirstFrames();
    On(Phase::Input).Raise();
    On(Phase::Pointer).Raise();
    RunSteps();
    On(Phase::Interpolate).Raise();
    stage.Run(Stage::Tick::Frame);
    sequences.ResumeDue(SequenceRun::Moment::Frame);
    // The second time in this frame, for what the steps, callbacks and sequences have brought in
    // since the first.
    stage.RunFirstFrames();
    On(Phase::Animate).Raise();
    stage.Run(Stage::Tick::LateFrame);
    sequences.ResumeDue(SequenceRun::Moment::EndOfFrame);
    On(Phase::Effects).Raise();
    stage.DestroyDue();
    Service<SceneQueue>().Run();
    On(Phase::Settle).Raise();
    On(Phase::Layout).Raise();

    // `Quit` only sets a flag, so the frame in which it was called still runs to this point.
    if (_quitRequested)
        SendQuitNotice();
    stage.FreeDestroyed();
}

// With two steps due, `BeforeSteps` is raised once, then the step callbacks, `Simulate` and the
// step sequences run in that order, twice. `runningStep` goes back to zero after the last.
void Engine::RunSteps()
{
    Timeline& timeline = Service<Timeline>();
    if (timeline.IsStepDue())
        On(Phase::BeforeSteps).Raise();
    while (timeline.IsStepDue()) {
        timeline.stepsOwed -= 1;
        timeline.runningStep = timeline.step;
        Service<Stage>().Run(Stage::Tick::Step);
        On(Phase::Simulate).Raise();
        Service<Sequences>().ResumeDue(SequenceRun::Moment::Step);
    }
    timeline.runningStep = 0;
}

void Engine::Draw()
{
    for (const Phase phase : {Phase::DrawWorld, Phase::DrawInterface, Phase::DrawOverlay})
        On(phase).Raise();
}

void Engine::SetFocused(bool focused)
{
    // `_focused` starts as true, so a first `SetFocused(true)` sends nothing.
    if (std::exchange(_focused, focused) != focused)
        Service<Stage>().NoticeFocus(focused);
}

void Engine::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) != paused)
        Service<Stage>().NoticePause(paused);
}

bool Engine::IsTearingDown() const
{
    return Service<Stage>().IsTearingDown();
}

void Engine::SendQuitNotice()
{
    // The flag is set before the notice, so a callback that leads back here does not send it
    // again.
    if (!std::exchange(_hasQuit, true))
        Service<Stage>().NoticeQuit();
}

} // namespace brumvex
