/*
 * Starts delayed actions as sequences on the single `GameFuncs` instance and sets the time scale
 * together with the physics step. A smooth change is a sequence too, and its handle in
 * `_smoothChange` lets a newer change of either kind stop it. The remaining functions are
 * independent helpers for time texts, child objects and random numbers.
 */
#include "game/core/toolkit/GameFuncs.h"

#include "game/core/toolkit/GameStates.h"
#include "game/core/toolkit/Localize.h"

namespace brumvex {
namespace {

Sequence After(Wait wait, Action action)
{
    co_await wait;
    action();
}

Sequence AfterFrames(int count, Action action)
{
    if (count > 0)
        co_await Frames(count);
    action();
}

} // namespace

SequenceHandle GameFuncs::DoActionAfterTime(float gameSeconds, Action action)
{
    return DoActionAfterTime(Seconds(gameSeconds), std::move(action));
}

SequenceHandle GameFuncs::DoActionAfterTime(Wait wait, Action action)
{
    return Instance().StartSequence(After(wait, std::move(action)));
}

SequenceHandle GameFuncs::DoActionAfterFrame(int countFrame, Action action)
{
    return Instance().StartSequence(AfterFrames(countFrame, std::move(action)));
}

void GameFuncs::ChangeTimeScale(float newTimeScale)
{
    // A smooth change left running would overwrite the new scale at its next step.
    Instance()._smoothChange.Stop();
    Instance().ApplyTimeScale(newTimeScale);
}

void GameFuncs::ChangeTimeScaleSmooth(float newTimeScale, float step, Action onComplete)
{
    GameFuncs& self = Instance();
    self._smoothChange.Stop();
    const SequenceHandle change = self.StartSequence(self.EaseTimeScale(newTimeScale, step, std::move(onComplete)));
    // One that ended at once may have begun the next from its callback.
    if (change.IsRunning())
        self._smoothChange = change;
}

void GameFuncs::ApplyTimeScale(float scale) const
{
    // With a base step of 0.02, scale 0.5 gives a step of 0.01: half as much game time passes in a
    // real second, in the same number of steps.
    Time::SetScale(scale);
    Time::SetStep(DefFixedDeltaTime * scale);
}

Sequence GameFuncs::EaseTimeScale(float target, float step, Action onComplete)
{
    constexpr float kTolerance = 0.001f;
    // From 1 to 0.2 by 0.3 the scale goes 0.7, 0.4, 0.2, and the callback follows the last wait.
    // If the scale is within the tolerance at the start, the loop is skipped and the callback runs
    // without any wait.
    for (float last = Time::Scale(); std::abs(last - target) > kTolerance;) {
        last = ChangeValToByStep(Time::Scale(), target, step);
        ApplyTimeScale(last);
        // The pause is tested after the wait, so that no step can undo a pause that began during it.
        co_await RealSeconds(0.01f);
        while (GameStates::Instance().isPause)
            co_await NextFrame();
    }
    ApplyTimeScale(target);
    CallIfSet(onComplete);
}

float GameFuncs::ChangeValToByStep(float curVal, float targetVal, float step)
{
    return curVal < targetVal ? std::min(curVal + step, targetVal) : std::max(curVal - step, targetVal);
}

bool GameFuncs::IsTimeUp(TimeSpan span)
{
    // A span that is already overdue is negative and so counts as up.
    return span.ticks < TimeSpan::kTicksPerSecond / 1000;
}

std::string GameFuncs::GetStrTimeLeft(TimeSpan span)
{
    // Smaller units are cut off, not rounded: 1 day, 5 hours and 59 minutes gives "1D 5H".
    if (span.Days() > 0)
        return StrTime(span.Days(), Localize("D"), span.Hours(), Localize("H"));
    if (span.Hours() > 0)
        return StrTime(span.Hours(), Localize("H"), span.Minutes(), Localize("M"));
    if (span.Minutes() > 0)
        return StrTime(span.Minutes(), Localize("M"), span.Seconds(), Localize("S"));
    return StrTime(span.Seconds(), Localize("S"), 0, {});
}

std::string GameFuncs::StrTime(int value1, std::string_view s1, int value2, std::string_view s2)
{
    // A part of zero or less is left out, and the space belongs to the second part, so exactly one
    // day gives "1D" with nothing trailing.
    return (value1 > 0 ? fmt::format("{}{}", value1, s1) : "") + (value2 > 0 ? fmt::format(" {}{}", value2, s2) : "");
}

void GameFuncs::ShowMessage(std::string_view text)
{
    Log("No Toast setup for this platform. {}", text);
}

void GameFuncs::DestroyAllChilds(const Object& parent)
{
    for (const Ref<Object>& child : parent.ChildRefs())
        Destroy(child);
}

int GameFuncs::RandomIntWithoutVal(int minVal, int maxVal, int withoutVal)
{
    if (withoutVal < minVal || withoutVal >= maxVal)
        return Random::Range(minVal, maxVal);
    if (maxVal - minVal < 2)
        throw Error(fmt::format("There is no value but {} to draw", withoutVal));
    // Draws from a range one shorter and shifts the upper part over the gap, which keeps the other
    // values equally likely without redrawing. For 0 to 5 without 2 it draws 0 to 3: 0 and 1 stay,
    // 2 and 3 become 3 and 4.
    const int drawn = Random::Range(minVal, maxVal - 1);
    return drawn < withoutVal ? drawn : drawn + 1;
}

} // namespace brumvex
