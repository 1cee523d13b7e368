#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Object.h"

/// The loaded scenes and the objects in them.
namespace brumvex::World {

// Loads and unloads are queued, and run in order at the end of the frame. All scenes asked for in one frame exist
// before any of their components is created. A scene that is missing or faulty is a logged error, and changes nothing.

/// Replaces all scenes, sparing the objects that are kept across them.
void LoadScene(std::string name);
void AddScene(std::string name);
void UnloadScene(std::string name);

bool SceneExists(std::string_view name);
/// Builds a scene without running any of it, for a content check to look at. Throws if the scene is faulty.
void InspectScene(const std::string& name, const std::function<void(const Object& root)>& inspect);
bool IsSceneLoaded(std::string_view name);
/// A load or unload is queued.
bool IsLoading();
/// The scene last loaded by `LoadScene`; new objects go into it.
const std::string& ActiveScene();
/// Raised with each scene's name, after its components were created and enabled and before their first frame.
Event<const std::string&>& SceneLoaded();

/// Holds every object at the top of a loaded scene, below one hidden root for each scene. For searches only.
const Object& Top();
std::vector<Ref<Object>> TopObjects(std::string_view scene);
int ObjectCount();

// Searches walk the whole tree, depth first, in a stable order.

Ref<Object> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
std::vector<Ref<Object>> FindTagged(std::string_view tag);

template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip)
{
    return Top().GetInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip)
{
    return Top().GetAllInChildren<T>(inactive);
}

} // namespace brumvex::World
