/*
 * Turns component callbacks into text that a test can compare. Each callback of a Probe appends
 * "name.step" and a space to one Diary, which is reached as a service and so shared by all probes
 * of the running engine. A test lets the engine run and then takes the text, whose order is the
 * order of the calls.
 */
#pragma once

#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "tests/support/TestEngine.h"

namespace brumvex {

/// What the probes have been through.
struct Diary {
    std::string text;

    static void Write(std::string_view entry) { Service<Diary>().text.append(entry).append(" "); }
    // Leaves the diary empty, so the next call returns just what was written in between.
    static std::string Take() { return std::exchange(Service<Diary>().text, {}); }
};

/// Writes each of its steps into the diary as "name.step".
class Probe : public Component {
public:
    int order = 0;
    bool ticks = false; ///< Also notes the repeated steps
    float value = 0;
    Ref<Probe> other;
    std::vector<Ref<Object>> objects;
    Template spawns;
    Calls calls;
    Action onFrame;

    FIELDS(Probe, order, ticks, value, other, objects, spawns, calls)
    METHODS(Probe, Set)

    void Set(float to) { value = to; }
    int RunOrder() const override { return order; }

private:
    void Note(std::string_view step) const { Diary::Write(fmt::format("{}.{}", Owner().Name(), step)); }
    void NoteTick(std::string_view step) const { ticks ? Note(step) : void(); }

    // The plus shows that the reference was already filled in when OnCreate ran.
    void OnCreate() override { Note(other ? "create+" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { NoteTick("step"); }
    void OnFrame() override
    {
        // Comes before the note, so entries written by the callback precede "name.frame".
        if (onFrame)
            onFrame();
        NoteTick("frame");
    }
    void OnLateFrame() override { NoteTick("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};

} // namespace brumvex
