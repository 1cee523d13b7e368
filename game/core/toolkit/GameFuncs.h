#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Template.h"
#include "game/core/toolkit/CustomExtensions.h"
#include "game/core/toolkit/Singletons.h"

namespace brumvex {

/// Runs the game's delayed actions and changes its time scale, and holds a few small helpers.
///
/// A delayed action outlives whoever asked for it, until `Game` loads a scene and cancels them all. So capture `Ref`s,
/// or wrap it: `GameFuncs::DoActionAfterTime(2, WhileAlive(this, [this] { Hide(); }))`.
class GameFuncs : public DontDestroyOnLoadInstance<GameFuncs> {
public:
    static constexpr int FRAMES_IN_1_SECOND = 50; ///< Physics steps

    float DefFixedDeltaTime = Time::Step(); ///< The physics step at time scale 1

    static SequenceHandle DoActionAfterTime(float gameSeconds, Action action);
    /// After any wait, such as `RealSeconds(1)`.
    static SequenceHandle DoActionAfterTime(Wait wait, Action action);
    /// Inside the call for a count of 0 or less.
    static SequenceHandle DoActionAfterFrame(int countFrame, Action action);
    static SequenceHandle DoActionAfterOneFrame(Action action) { return DoActionAfterFrame(1, std::move(action)); }
    static void CancelDelayedActions() { Instance().StopSequences(); }

    // The physics step follows the time scale, so that a real second always has the same number of steps. Either call
    // ends a smooth change that is under way.

    static void ChangeTimeScale(float newTimeScale);
    /// Moves by `step` every 0.01 real seconds, the first time at once, and holds still while the level is paused.
    static void ChangeTimeScaleSmooth(float newTimeScale, float step, Action onComplete = {});

    static float ChangeValToByStep(float curVal, float targetVal, float step);
    /// Only whole seconds count.
    static int TimeToFixedFrames(float time) { return int(time) * FRAMES_IN_1_SECOND; }

    static TimeSpan GetDeltaTime(DateTime start, DateTime end) { return end - start; }
    /// Less than a millisecond is left.
    static bool IsTimeUp(TimeSpan span);
    /// The two largest units in the current language, "1D 5H"; empty below a second.
    static std::string GetStrTimeLeft(TimeSpan span);
    static std::string GetStrTimeLeft(DateTime start, DateTime end) { return GetStrTimeLeft(end - start); }
    static std::string StrTime(int value1, std::string_view s1, int value2, std::string_view s2);

    /// The desktop has no toast, so it goes to the log.
    static void ShowMessage(std::string_view text);

    /// A copy at its parent's origin, unturned.
    template <class Original>
    static Object& Instantiate(const Original& original, Object& parent)
    {
        return brumvex::Instantiate(original, parent.Position(), parent.Rotation(), parent);
    }
    static void DestroyAllChilds(const Object& parent);

    /// From `minVal` up to but without `maxVal`; an `Error` if only `withoutVal` lies there.
    static int RandomIntWithoutVal(int minVal, int maxVal, int withoutVal);
    static float RandomFloatOf100Percent() { return Random::Range(0.0f, 100.0f); }

    template <NamedEnum T>
    static T RandomEnumValue()
    {
        return RandomOf(EnumValues<T>());
    }

    /// All values but -1, ascending.
    template <NamedEnum T>
    static std::vector<T> GetArrByEnum()
    {
        std::vector<T> values = EnumValues<T>();
        std::erase(values, T(-1));
        std::ranges::sort(values);
        return values;
    }

    /// Where each element stands in `listBase`, or -1.
    template <class List, class Base>
    static std::vector<int> GetIndexesByList(const List& list, const Base& listBase)
    {
        std::vector<int> indexes;
        for (const auto& element : list)
            indexes.push_back(IndexOf(listBase, element));
        return indexes;
    }

    /// Cuts the list down to that length; false if it was no longer.
    template <class List>
    static bool TryRemoveOverflow(List& list, int neededCount)
    {
        if (std::ssize(list) <= neededCount)
            return false;
        list.erase(std::next(list.begin(), std::max(neededCount, 0)), list.end());
        return true;
    }

    /// Active or not.
    template <class T>
    static std::vector<Ref<T>> FindObjects()
    {
        return World::FindAll<T>(Inactive::Include);
    }

private:
    void ApplyTimeScale(float scale) const;
    Sequence EaseTimeScale(float target, float step, Action onComplete);

    SequenceHandle _smoothChange;
};

} // namespace brumvex
