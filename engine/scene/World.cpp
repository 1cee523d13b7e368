/*
 * Finds, loads and unloads scenes, each a tree whose root lies below the stage's top. Load
 * requests only queue a change; `SceneQueue::Run` later builds the new trees switched off, tears
 * down old ones, opens the new roots together, raises `loaded` and runs the first frames. Searches
 * walk the trees below the roots and do not report the roots themselves.
 */
#include "engine/scene/World.h"

#include "engine/base/Services.h"
#include "engine/content/Checks.h"
#include "engine/content/Content.h"
#include "engine/scene/Description.h"
#include "engine/scene/SceneQueue.h"
#include "engine/scene/Stage.h"

namespace brumvex {
namespace {

constexpr std::string_view kFolder = "scenes";

template <class Filter>
std::vector<Object*> SceneRoots(Filter wanted)
{
    Stage& stage = Service<Stage>();
    // Collected first, since tearing scenes down changes the list being walked. The kept root is
    // left out, so that replacing a scene spares it.
    std::vector<Object*> roots;
    for (Object* root : stage.Top().Children()) {
        if (root != &stage.Kept() && wanted(*root))
            roots.push_back(root);
    }
    return roots;
}

std::vector<Object*> RootsNamed(std::string_view name)
{
    return SceneRoots([&](const Object& root) { return root.Name() == name; });
}

/// The scene's root, still switched off.
Object& BuildScene(const std::string& name)
{
    const Node description = FlattenDocument(kFolder, name);
    description.AllowKeys({"children"});
    Object& root = Service<Stage>().NewSceneRoot(name);
    BuildObject(root, description);
    return root;
}

template <class Visit>
bool VisitObjects(const Object& parent, Inactive inactive, Visit found)
{
    return std::ranges::any_of(parent.Children(), [&](Object* child) {
        // Unless inactive objects are included, an inactive child hides its whole subtree. A
        // parent is visited before its children, and the first true result ends the walk.
        return (child->IsActive() || inactive == Inactive::Include) &&
               (found(*child) || VisitObjects(*child, inactive, found));
    });
}

template <class Visit>
void VisitWorld(Inactive inactive, Visit found)
{
    for (const Object* root : World::Top().Children()) {
        if (VisitObjects(*root, inactive, found))
            return;
    }
}

void CheckScenes(Faults& faults)
{
    for (const std::string& name : Content::ListDocuments(kFolder))
        faults.Try([&] { World::InspectScene(name, [](const Object&) {}); });
}
REGISTER_CHECK(CheckScenes)

} // namespace

void SceneQueue::Run()
{
    if (_requests.empty())
        return;

    Stage& stage = Service<Stage>();
    std::vector<Ref<Object>> built;
    // The queue is emptied up front, so requests that callbacks make during the loop wait for the
    // next run.
    for (const Request& request : std::exchange(_requests, {})) {
        Guarded([&] {
            if (request.change == Change::Unload) {
                // The active scene stays, even if its name matches.
                stage.TearDown(SceneRoots(
                    [&](const Object& root) { return root.Name() == request.scene && &root != &stage.ActiveScene(); }));
                return;
            }
            // Built before anything is torn down, so if the description is faulty the old scenes
            // remain.
            Object& root = BuildScene(request.scene);
            built.emplace_back(root);
            if (request.change == Change::Replace) {
                // This also removes scenes added earlier in the same run: with Add A and then
                // Replace B, only B is left of the two, and A's entry in `built` is empty below.
                stage.TearDown(SceneRoots([&](const Object& other) { return &other != &root; }));
                stage.SetActiveScene(root);
            }
        });
    }

    std::vector<Object*> roots;
    for (const Ref<Object>& root : built) {
        if (root)
            roots.push_back(root.Get());
    }
    stage.OpenScenes(roots);
    // The pointers stay readable even if a step has destroyed a root, because the stage holds
    // destroyed objects until `FreeDestroyed`.
    for (const Object* root : roots)
        loaded.Raise(root->Name());
    // Otherwise this frame would draw scenes that have not set themselves up yet.
    stage.RunFirstFrames();
}

void World::LoadScene(std::string name)
{
    Service<SceneQueue>().Ask(SceneQueue::Change::Replace, std::move(name));
}

void World::AddScene(std::string name)
{
    Service<SceneQueue>().Ask(SceneQueue::Change::Add, std::move(name));
}

void World::UnloadScene(std::string name)
{
    Service<SceneQueue>().Ask(SceneQueue::Change::Unload, std::move(name));
}

bool World::SceneExists(std::string_view name)
{
    return Content::HasDocument(kFolder, name);
}

void World::InspectScene(const std::string& name, const std::function<void(const Object& root)>& inspect)
{
    Object& root = BuildScene(name);
    // On the shelf it no longer counts as a scene, so the world's searches do not come across it.
    root.SetParent(Service<Stage>().Shelf());
    Guarded([&] { inspect(root); });
    DestroyNow(root);
}

bool World::IsSceneLoaded(std::string_view name)
{
    return !RootsNamed(name).empty();
}

bool World::IsLoading()
{
    return !Service<SceneQueue>().IsEmpty();
}

const std::string& World::ActiveScene()
{
    return Service<Stage>().ActiveScene().Name();
}

Event<const std::string&>& World::SceneLoaded()
{
    return Service<SceneQueue>().loaded;
}

const Object& World::Top()
{
    return Service<Stage>().Top();
}

std::vector<Ref<Object>> World::TopObjects(std::string_view scene)
{
    const std::vector<Object*> roots = RootsNamed(scene);
    // If several scenes share the name, the first one answers.
    return roots.empty() ? std::vector<Ref<Object>>() : roots.front()->ChildRefs();
}

int World::ObjectCount()
{
    return Service<Stage>().ObjectCount();
}

Ref<Object> World::FindObject(std::string_view name, Inactive inactive)
{
    Ref<Object> match;
    VisitWorld(inactive, [&](Object& object) {
        if (object.Name() == name)
            match = object;
        // True ends the search at the first match.
        return bool(match);
    });
    return match;
}

std::vector<Ref<Object>> World::FindTagged(std::string_view tag)
{
    std::vector<Ref<Object>> matches;
    VisitWorld(Inactive::Skip, [&](Object& object) {
        if (object.HasTag(tag))
            matches.emplace_back(object);
        // False keeps the walk going through the remaining objects.
        return false;
    });
    return matches;
}

} // namespace brumvex
