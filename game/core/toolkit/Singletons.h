#pragma once

#include "engine/base/Services.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <typeinfo>

namespace brumvex {

/// Where the running engine remembers its one T.
template <class T>
Ref<T>& InstanceSlot()
{
    struct Slot {
        Ref<T> instance;
    };
    return Service<Slot>().instance;
}

/// For a scene's `static Ref<T> Instance()`: the T among the loaded objects, remembered for as long as it lives.
template <class T>
Ref<T> SceneInstance(Inactive inactive = Inactive::Skip)
{
    Ref<T>& instance = InstanceSlot<T>();
    if (!instance)
        instance = World::Find<T>(inactive);
    return instance;
}

/// Puts a component on a new object that is kept across scenes. Without a name, `GameFuncs` gives "_gameFuncs".
void AttachToPersistentObject(std::unique_ptr<Component> component, const char* name);

/// Base of a component that exists once, from its first use until the engine ends. T may name its object with a
/// `kObjectName` of its own.
template <class T>
class DontDestroyOnLoadInstance : public Component {
public:
    static constexpr const char* kObjectName = nullptr;

    static T& Instance()
    {
        Ref<T>& instance = InstanceSlot<T>();
        if (!instance) {
            // Remembered first, because its created step may ask for it.
            auto component = std::make_unique<T>();
            instance = component.get();
            AttachToPersistentObject(std::move(component), T::kObjectName);
        }
        return *instance;
    }

    /// Empty before the first use.
    static Ref<T> Existing() { return InstanceSlot<T>(); }
};

/// Tells once that the program ends, whether by quitting or by being torn down.
class ApplicationQuitChecker : public DontDestroyOnLoadInstance<ApplicationQuitChecker> {
public:
    static constexpr const char* kObjectName = "_onApplicationQuitChecker";

    Event<> onQuit;

private:
    void OnQuit() override;
    void OnDestroy() override { OnQuit(); }

    bool _isQuited = false;
};

} // namespace brumvex
