#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/content/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Time.h"

#include <concepts>

namespace brumvex {

class Collider;
struct Collision;

/// What about an object has changed, for components that watch it.
enum class ObjectChange { Pose, Parent, Layer, Children };

/// A behaviour of an object. Derive from it, list its FIELDS, override the steps it needs, and write
/// `REGISTER_COMPONENT(Type)` in its .cpp so that content can name it. Fields are set after the constructor, so real
/// work begins in `OnCreate`. An `Error` ends only the step that raised it.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& Owner() const { return *_owner; }
    /// The first T on the same object.
    template <class T>
    Ref<T> Get() const
    {
        return _owner->Get<T>();
    }
    /// The owner's place in the world.
    Vec3 Position() const { return _owner->Position(); }

    bool IsEnabled() const { return _enabled; }
    /// Runs `OnEnable` or `OnDisable` inside the call if the object is active. In YAML: `enabled: false`.
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs it up to its first wait. It ends when the object is deactivated, but not when the component is disabled.
    /// On an inactive object it does not start.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequences();

    /// Types with a lower number take every step earlier. The engine's own come first, at `kEngineOrder`.
    virtual int RunOrder() const { return 0; }
    static constexpr int kEngineOrder = -10000;

    // These reach every component of an active object, enabled or not, that overrides them. `other` is the collider
    // that was met.
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);

protected:
    /// Asks for `OnObjectChanged`, from now on.
    void WatchObject();

private:
    friend class Object;
    friend class Stage;
    friend struct SequenceRun;

    /// Once, when the object first is active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first step or frame.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnStep();
    virtual void OnFrame();
    /// After all frame callbacks, sequences and animators.
    virtual void OnLateFrame();
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

    // The window was minimised or restored, lost or gained the focus, or the program is about to end.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// Called by the reports' callbacks of this class, which were not overridden.
    void StopHearing(Heard report);

    /// Comes in the middle of the change, so only take a note. `Pose` and `Parent` also come for an ancestor's change;
    /// `Pose` comes again only after the world pose has been read. `Children` means their list, order or activity.
    virtual void OnObjectChanged(ObjectChange) {}

    // What the frame's walks over the components read lies beside the table of their steps, mostly in one line.
    Object* _owner = nullptr;
    unsigned char _wantedTicks = 0b111; ///< A bit for each repeated step that is, or may be, overridden
    std::uint8_t _heard = kHearsAll;    ///< A bit for each report (`Heard`) whose callback is, or may be, overridden
    unsigned char _listedTicks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _watching = false;
    std::vector<std::weak_ptr<SequenceRun>> _sequences;
};

/// Switches the component's object on or off, for a reference that may be empty or dead: then nothing happens.
template <std::derived_from<Component> T>
void SetActive(const Ref<T>& component, bool active)
{
    if (component)
        component->Owner().SetActive(active);
}

} // namespace brumvex
