#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <unordered_map>

namespace brumvex {

/// Owns all objects and components and takes them through their steps. For this folder only.
class Stage {
public:
    enum class Tick { Step, Frame, LateFrame };
    static constexpr unsigned char BitOf(Tick tick) { return 1 << int(tick); }

    Stage();

    /// Hidden, and above the scenes' hidden roots.
    Object& Top() { return *_top; }
    /// The root of what is kept across scenes.
    Object& Kept() { return *_kept; }
    /// A root that is never active, for templates and for trees under construction.
    Object& Shelf() { return *_shelf; }
    Object& ActiveScene() { return *_activeScene; }
    void SetActiveScene(Object& root) { _activeScene = root; }
    bool IsTearingDown() const { return _tearingDown; }
    int ObjectCount() const { return _objectCount; }

    /// As active as its parent.
    Object& NewObject(std::string name, Object& parent);
    /// Switched off.
    Object& NewSceneRoot(std::string name);
    /// Without running any of its steps.
    Component& Adopt(std::unique_ptr<Component> component, Object& owner);

    /// Brings the activity of these objects and their descendants up to date, and runs the steps that follow from it.
    void RefreshActivity(std::span<Object* const> objects);
    void RefreshActivity(Object& object) { RefreshActivity(std::array{&object}); }
    /// Switches scenes on as one, so that all their components are created before any of them starts.
    void OpenScenes(std::span<Object* const> roots);
    void Wake(Component& component);
    void Sleep(Component& component);

    void RunFirstFrames();
    void Run(Tick tick);
    void NoticePause(bool paused);
    void NoticeFocus(bool focused);
    void NoticeQuit();

    /// An object or a component.
    void DestroyLater(Ref<Tracked> target, float delay);
    void DestroyDue();
    /// All are disabled before any is destroyed.
    void DestroyNow(std::span<Object* const> objects);
    void TearDown(std::span<Object* const> sceneRoots);
    /// Frees what has been destroyed. No callback may be under way.
    void FreeDestroyed() { _destroyed.clear(); }

private:
    using Components = std::vector<Ref<Component>>;

    struct TickList {
        Components components;
        bool isSorted = true;
    };

    struct Doomed {
        Ref<Tracked> target;
        double time;
    };

    Object& NewRoot(std::string name, bool active);
    void MarkActivity(Object& object, Components& woken, Components& slept);
    void WakeAll(Components& components);
    void Create(Component& component);
    void Finish(Component& component);
    void DestroyNow(Component& component);
    void Bury(Object& object);
    void Retire(Tracked& thing);
    Components ActiveComponents();
    /// Scratch lists, kept with their room so that switching objects on and off takes no memory. Steps that run inside
    /// a refresh may refresh others, so each takes its own.
    Components TakeScratch();
    void GiveBack(Components& scratch);

    std::unordered_map<const Tracked*, std::unique_ptr<Tracked>> _living;
    std::vector<std::unique_ptr<Tracked>> _destroyed;
    std::vector<Doomed> _doomed;
    std::array<TickList, 3> _ticks;
    Components _unstarted;
    std::vector<Components> _scratch;
    std::vector<int> _orders; ///< Of the components that `WakeAll` wakes
    Ref<Object> _top;
    Ref<Object> _kept;
    Ref<Object> _shelf;
    Ref<Object> _activeScene;
    int _lastId = 0;
    int _objectCount = 0;
    bool _tearingDown = false;
};

} // namespace brumvex
