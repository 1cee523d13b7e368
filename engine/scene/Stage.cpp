/*
 * Owns objects and components and takes components through creation, enabling, ticks, disabling
 * and destruction. A change of activity goes through `RefreshActivity`, which first marks the
 * whole tree and only then runs callbacks, disabling before waking. Callbacks can enable, disable
 * or destroy things, so the lists hold `Ref`s and state is tested again along the way. What is
 * destroyed moves from `_living` to `_destroyed` and keeps its memory until `FreeDestroyed`.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Services.h"
#include "engine/scene/Timeline.h"

namespace brumvex {
namespace {

int OrderOf(const Ref<Component>& component)
{
    // An entry whose component is gone counts as order 0, which can break the order of a sorted
    // list.
    return component ? component->RunOrder() : 0;
}

/// Stable. A list that was in order before some components joined at its end sorts only those and merges them in, which
/// comes to the same order as sorting it all.
void SortByRunOrder(std::vector<Ref<Component>>& components)
{
    // With orders 0, 5, 9, 3, 7 this points at the 3; the tail 3, 7 is sorted and merged to give
    // 0, 3, 5, 7, 9.
    const auto unsorted = std::ranges::is_sorted_until(components, {}, OrderOf);
    if (unsorted == components.end())
        return;
    std::ranges::stable_sort(unsorted, components.end(), {}, OrderOf);
    std::ranges::inplace_merge(components.begin(), unsorted, components.end(), {}, OrderOf);
}

} // namespace

Stage::Stage()
{
    // Made active directly, because `MarkActivity` counts an object without a parent as inactive.
    // The shelf has no parent either and so stays off.
    _top = NewRoot("", true);
    _shelf = NewRoot("", false);
    _kept = NewSceneRoot("");
    _activeScene = NewSceneRoot("");
    OpenScenes(std::array{_kept.Get(), _activeScene.Get()});
}

Object& Stage::NewRoot(std::string name, bool active)
{
    std::unique_ptr<Object> made(new Object(std::move(name), ++_lastId));
    Object& object = *made;
    _living[&object] = std::move(made);
    ++_objectCount;
    object._isSceneRoot = true;
    object._active = object._activeSelf = active;
    return object;
}

Object& Stage::NewSceneRoot(std::string name)
{
    Object& root = NewRoot(std::move(name), false);
    root.Link(_top.Get());
    return root;
}

Object& Stage::NewObject(std::string name, Object& parent)
{
    Object& object = NewRoot(std::move(name), true);
    object._isSceneRoot = false;
    object._active = parent._active;
    object._layer = parent._layer;
    object.Link(&parent);
    return object;
}

Component& Stage::Adopt(std::unique_ptr<Component> made, Object& owner)
{
    Component& component = *made;
    _living[&component] = std::move(made);
    component._owner = &owner;
    owner._components.push_back(&component);
    owner._watched |= component._watching;
    owner._hearers |= component._heard;
    owner.NoteWatchers();
    return component;
}

void Stage::OpenScenes(std::span<Object* const> roots)
{
    for (Object* root : roots)
        root->_activeSelf = true;
    RefreshActivity(roots);
}

void Stage::RefreshActivity(std::span<Object* const> objects)
{
    Components woken = TakeScratch();
    Components slept = TakeScratch();
    for (Object* object : objects)
        MarkActivity(*object, woken, slept);

    for (const Ref<Component>& component : slept) {
        if (component)
            component->StopSequences();
    }
    // The engine's components go last, so that the game's can still use them while they are disabled.
    for (const bool engines : {false, true}) {
        for (const Ref<Component>& component : slept) {
            // An earlier `OnDisable` may have switched the owner on again; its component then
            // keeps running.
            if (component && (OrderOf(component) <= Component::kEngineOrder) == engines && !component->_owner->_active)
                Sleep(*component);
        }
    }
    WakeAll(woken);
    GiveBack(woken);
    GiveBack(slept);
}

Stage::Components Stage::TakeScratch()
{
    if (_scratch.empty())
        return {};
    Components scratch = std::move(_scratch.back());
    _scratch.pop_back();
    return scratch;
}

void Stage::GiveBack(Components& scratch)
{
    scratch.clear();
    _scratch.push_back(std::move(scratch));
}

void Stage::MarkActivity(Object& object, Components& woken, Components& slept)
{
    const bool active = object._activeSelf && !object._dying && object._parent && object._parent->_active;
    // If the activity stays the same, that of the descendants does too, so the walk can end here.
    if (std::exchange(object._active, active) == active)
        return;
    Components& changed = active ? woken : slept;
    changed.insert(changed.end(), object._components.begin(), object._components.end());
    for (Object* child : object._children)
        MarkActivity(*child, woken, slept);
}

void Stage::WakeAll(Components& components)
{
    SortByRunOrder(components);
    // A step run here may wake more components, which then make a list of their own.
    std::vector<int> orders = std::exchange(_orders, {});
    orders.clear();
    // Noted beforehand, because a component destroyed on the way would count as order 0 and split
    // its group. Orders -5, 0, 0, 10 make groups of one, two and one.
    std::ranges::transform(components, std::back_inserter(orders), OrderOf);

    // Among components of one order, all are created before any is enabled.
    for (std::size_t first = 0, end = 0; first < components.size(); first = end) {
        for (; end < components.size() && orders[end] == orders[first]; ++end) {
            if (components[end])
                Create(*components[end]);
        }
        for (std::size_t i = first; i < end; ++i) {
            if (components[i])
                Wake(*components[i]);
        }
    }
    _orders = std::move(orders);
}

void Stage::Create(Component& component)
{
    // The flag is set before the call, so a nested wake cannot run `OnCreate` twice. Under an
    // inactive owner nothing happens, and creation waits for a later wake.
    if (component._owner->_active && !std::exchange(component._created, true))
        Guarded([&] { component.OnCreate(); });
}

void Stage::Wake(Component& component)
{
    Create(component);
    // Tested after `Create`, because `OnCreate` may have disabled or destroyed the component, or
    // already woken it.
    if (component._running || !component._enabled || !component._owner->_active || component.IsGone())
        return;

    component._running = true;
    if (!component._started)
        _unstarted.emplace_back(component);
    for (const Tick tick : {Tick::Step, Tick::Frame, Tick::LateFrame}) {
        // Wanted bits 101 with 001 listed leave 100, so only the late frame is added. A component
        // put to sleep stays listed until the next `Run` of that tick, and waking it before then
        // must not list it twice.
        if (!(component._wantedTicks & ~component._listedTicks & BitOf(tick)))
            continue;
        TickList& list = _ticks[std::size_t(tick)];
        // Appending keeps the list sorted unless the last entry has a higher order, or is gone and
        // cannot tell.
        if (!list.components.empty() &&
            (!list.components.back() || OrderOf(list.components.back()) > component.RunOrder()))
            list.isSorted = false;
        list.components.emplace_back(component);
        component._listedTicks |= BitOf(tick);
    }
    Guarded([&] { component.OnEnable(); });
}

void Stage::Sleep(Component& component)
{
    if (std::exchange(component._running, false))
        Guarded([&] { component.OnDisable(); });
}

void Stage::RunFirstFrames()
{
    // `OnStart` may wake more components, which are started in another round.
    while (!_unstarted.empty()) {
        Components starting = std::exchange(_unstarted, {});
        SortByRunOrder(starting);
        for (const Ref<Component>& component : starting) {
            // One that was disabled meanwhile drops out here; its next `Wake` lists it again. The
            // flag also covers a component listed twice.
            if (component && component->_running && !std::exchange(component->_started, true))
                Guarded([&] { component->OnStart(); });
        }
    }
}

void Stage::Run(Tick tick)
{
    RunFirstFrames();

    TickList& list = _ticks[std::size_t(tick)];
    const unsigned char bit = BitOf(tick);
    // Drops those that are gone, asleep or no longer want this tick, and clears their bit so that
    // `Wake` can list them again.
    std::erase_if(list.components, [bit](const Ref<Component>& listed) {
        Component* component = listed.Get();
        const bool stays = component && component->_running && (component->_wantedTicks & bit);
        if (component && !stays)
            component->_listedTicks &= ~bit;
        return !stays;
    });
    if (!std::exchange(list.isSorted, true))
        SortByRunOrder(list.components);

    constexpr std::array kCallbacks{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto callback = kCallbacks[std::size_t(tick)];
    // By index, because callbacks enable more components; those join in the next time.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        if (component && component->_running && component->_started)
            Guarded([&] { (component->*callback)(); });
    }
}

Stage::Components Stage::ActiveComponents()
{
    Components components = _top->GetAllInChildren<Component>();
    SortByRunOrder(components);
    return components;
}

void Stage::NoticePause(bool paused)
{
    for (const Ref<Component>& component : ActiveComponents())
        Guarded([&] { component ? component->OnPause(paused) : void(); });
}

void Stage::NoticeFocus(bool focused)
{
    for (const Ref<Component>& component : ActiveComponents())
        Guarded([&] { component ? component->OnFocus(focused) : void(); });
}

void Stage::NoticeQuit()
{
    for (const Ref<Component>& component : ActiveComponents())
        Guarded([&] { component ? component->OnQuit() : void(); });
}

void Stage::DestroyLater(Ref<Tracked> target, float delay)
{
    // With a delay of 0 the time lies just before now, so the next `DestroyDue` takes it.
    constexpr double kTolerance = 1e-4;
    if (target)
        _doomed.push_back({std::move(target), Service<Timeline>().now + delay - kTolerance});
}

void Stage::DestroyDue()
{
    const double now = Service<Timeline>().now;
    // By index, because destroying one thing can doom another.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (_doomed[i].time > now)
            continue;
        // Emptying the entry marks it for the erasure below. A target already destroyed matches
        // neither branch and is simply dropped.
        const Ref<Tracked> target = std::exchange(_doomed[i].target, {});
        if (const Ref<Object> object = target.As<Object>())
            DestroyNow(std::array{object.Get()});
        else if (const Ref<Component> component = target.As<Component>())
            DestroyNow(*component);
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.target; });
}

void Stage::DestroyNow(std::span<Object* const> objects)
{
    std::vector<Object*> dying;
    for (Object* object : objects) {
        // Skips duplicates and objects whose destruction is already under way further up the call
        // stack.
        if (!std::exchange(object->_dying, true))
            dying.push_back(object);
    }
    RefreshActivity(dying);

    // Only now are the components gathered: a disabled step may have rescued a child or added one.
    for (Object* object : dying) {
        for (const Ref<Component>& component : object->GetAllInChildren<Component>(Inactive::Include)) {
            if (component)
                Finish(*component);
        }
    }
    for (Object* object : dying) {
        // A callback, or the burial of an ancestor in the same list, may have buried it already.
        if (object->IsGone())
            continue;
        object->Link(nullptr);
        Bury(*object);
    }
}

void Stage::TearDown(std::span<Object* const> sceneRoots)
{
    // Put back as it was rather than set to false, since one teardown can run inside another.
    const bool wasTearingDown = std::exchange(_tearingDown, true);
    DestroyNow(sceneRoots);
    _tearingDown = wasTearingDown;
}

void Stage::Finish(Component& component)
{
    component.StopSequences();
    Sleep(component);
    // Pairs `OnDestroy` with `OnCreate`: it runs at most once, and not for a component that was
    // never created.
    if (std::exchange(component._created, false))
        Guarded([&] { component.OnDestroy(); });
}

void Stage::DestroyNow(Component& component)
{
    // While this is off, `Wake` refuses the component if a callback below refreshes its owner.
    component._enabled = false;
    Finish(component);
    // Its own callbacks may have destroyed it, or its owner.
    if (component.IsGone())
        return;
    // `OnDisable` or `OnDestroy` may have started new ones.
    component.StopSequences();
    std::erase(component._owner->_components, &component);
    component._owner->NoteWatchers();
    component._owner->NoteHearers();
    component.MarkGone();
    Retire(component);
}

void Stage::Bury(Object& object)
{
    // Buries the tree from the leaves up and runs no callbacks, so `Finish` has to come before.
    for (Object* child : std::exchange(object._children, {})) {
        child->_parent = nullptr;
        Bury(*child);
    }
    object._freshChildren = 0;
    object._freshMask = 0;
    for (Component* component : object._components) {
        component->MarkGone();
        Retire(*component);
    }
    object._dying = true;
    object.MarkGone();
    Retire(object);
    --_objectCount;
}

void Stage::Retire(Tracked& thing)
{
    // Moves ownership without freeing, so pointers held by running callbacks stay readable. The
    // thing must still be in `_living`, so it can be retired only once.
    _destroyed.push_back(std::move(_living.extract(&thing).mapped()));
}

} // namespace brumvex
