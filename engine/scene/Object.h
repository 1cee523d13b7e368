#pragma once

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace brumvex {

class Component;
enum class ObjectChange;

/// Searches see active objects only, unless they are asked to include the others.
enum class Inactive { Skip, Include };
/// What stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// The physics' reports that reach an object's components, each a bit of what they hear.
enum class Heard : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, ContactEnter, ContactStay, ContactExit };
inline constexpr std::uint8_t kHearsAll = 0b111111;

/// Remembers, for each type of component met so far, whether it is a kind asked for. A cast that fails walks all of
/// the type's bases, and most of the components that a search by type meets are not what it looks for.
class KindMemo {
public:
    enum class Answer : unsigned char { Unknown, Yes, No };

    Answer Find(const std::type_info& type) const
    {
        if (_slots.empty())
            return Answer::Unknown;
        for (std::size_t i = SlotOf(type);; i = (i + 1) & (_slots.size() - 1)) {
            if (_slots[i].type == &type)
                return _slots[i].answer;
            if (!_slots[i].type)
                return Answer::Unknown;
        }
    }
    void Add(const std::type_info& type, bool is);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        Answer answer = Answer::Unknown;
    };

    std::size_t SlotOf(const std::type_info& type) const
    {
        const auto address = std::bit_cast<std::uintptr_t>(&type);
        return ((address >> 3) ^ (address >> 11)) & (_slots.size() - 1);
    }

    std::vector<Slot> _slots; ///< A power of two of them, at most half taken
    std::size_t _taken = 0;
};

/// The component as a T, or null: the same answer as a dynamic cast, which it asks once for each type of component.
/// A type's answer never changes, so the memo holds for every component of it.
template <class T, class C>
T* ComponentAs(C* component)
{
    if constexpr (std::is_same_v<T, C>) {
        return component;
    } else {
        thread_local KindMemo memo;
        const std::type_info& type = typeid(*component);
        switch (memo.Find(type)) {
        case KindMemo::Answer::No: return nullptr;
        case KindMemo::Answer::Yes:
            if constexpr (std::is_base_of_v<C, T>)
                return static_cast<T*>(component);
            else
                return dynamic_cast<T*>(component);
        case KindMemo::Answer::Unknown: break;
        }
        T* match = dynamic_cast<T*>(component);
        memo.Add(type, match != nullptr);
        return match;
    }
}

/// A named, placed thing in the world's tree, made of components. The world owns it: hold it by `Ref<Object>`.
class alignas(64) Object final : public Tracked {
public:
    /// A new, active, empty object, at its parent's origin or in the active scene.
    static Object& Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    /// 0 to 31; the children keep theirs.
    void SetLayer(int layer);
    /// Unique in the running engine, and above 0.
    int Id() const { return _id; }
    /// The names from the top down: "Car/Body/Jaw".
    std::string Path() const;

    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// It and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    /// Runs the components' created, enabled or disabled steps inside the call.
    void SetActive(bool active);

    // The tree.

    /// Empty at the top.
    Ref<Object> Parent() const;
    Object& Root();
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// A live view: copy it, with `ChildRefs`, if the loop may add, move or remove children.
    std::span<Object* const> Children() const { return _children; }
    std::vector<Ref<Object>> ChildRefs() const;
    int ChildCount() const { return int(_children.size()); }
    Object& Child(int index) const;
    /// By a path of names, "Body/Jaw", active or not.
    Ref<Object> FindChild(std::string_view path) const;
    /// The nearest descendant of that name or path, at any depth, active or not.
    Ref<Object> FindDescendant(std::string_view path) const;
    /// Also true of itself.
    bool IsInside(const Object& ancestor) const;
    int SiblingIndex() const;
    /// An index past either end means that end.
    void SetSiblingIndex(int index);
    /// Moves it to the top of the tree, where scene loads spare it.
    void KeepAcrossScenes();
    /// Empty if it is kept across scenes, or belongs to a template.
    const std::string& SceneName() const;

    // The pose. Rotations are normalised when they are set.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return brumvex::EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return _poseStale && !_watched ? StalePosition() : Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return brumvex::EulerAngles(Rotation()); }
    /// The product of its own and its ancestors' scales.
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const
    {
        if (_poseStale)
            RefreshPose();
        return _worldMatrix;
    }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    /// Asks that the next change to its pose, or to one above it, be told to what watches it, as reading the pose does,
    /// without working the pose out.
    void AskForNotice() const;

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

    /// Along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Does nothing if it stands on the point.
    void LookAt(Vec3 point, Vec3 up = kUp);

    // Components. T may be a base class or an interface.

    /// On an active object the component is created and enabled inside the call.
    template <class T>
    T& Add()
    {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    /// For a component whose fields have been set beforehand.
    Component& Attach(std::unique_ptr<Component> component);
    std::span<Component* const> Components() const { return _components; }

    template <class T>
    Ref<T> Get() const
    {
        for (Component* component : _components) {
            if (T* match = ComponentAs<T>(component))
                return match;
        }
        return {};
    }
    template <class T>
    T& GetOrAdd()
    {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Ref<T>> matches;
        for (Component* component : _components) {
            if (T* match = ComponentAs<T>(component))
                matches.emplace_back(match);
        }
        return matches;
    }
    /// On itself or the nearest ancestor.
    template <class T>
    Ref<T> GetInParent() const
    {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParent<T>();
    }
    /// On itself, whether active or not, or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        Ref<T> match;
        VisitComponents(inactive, [&](Component& component) { return bool(match = ComponentAs<T>(&component)); });
        return match;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<Ref<T>> matches;
        VisitComponents(inactive, [&](Component& component) {
            if (T* match = ComponentAs<T>(&component))
                matches.emplace_back(match);
            return false;
        });
        return matches;
    }
    /// Walks the components of itself and its descendants until `found` answers true. It must not change the tree.
    bool VisitComponents(Inactive inactive, const std::function<bool(Component&)>& found) const;

    /// Whether a component of it may take that report: one that does not override its callback is called once, and
    /// after that is known to do nothing with it.
    bool MayHear(Heard report) const { return _hearers >> int(report) & 1; }

    /// Calls `notify` for each component, for as long as the object is active; each call is guarded.
    template <class Callback>
    void Notify(Callback&& notify)
    {
        // By index, because a callback may add components.
        for (std::size_t i = 0; i < _components.size() && _active; ++i)
            Guarded([&] { notify(*_components[i]); });
    }

private:
    friend class Component;
    friend class Stage;

    static constexpr std::size_t kMaskedChildren = 32;
    static constexpr std::size_t kMaskedComponents = 8;
    static constexpr std::uint8_t kUnmasked = 0xff;

    Object(std::string name, int id);
    /// Its pose is up to date, or the next change to it is to be told as though it were.
    bool TellsOfNextChange() const { return !_poseStale || _askedForNotice; }
    void RefreshPose() const;
    /// What `RefreshPose` would give as the position, without the rest of the pose. It leaves the pose stale, so only
    /// an object that nothing watches may take it: the next change tells no one.
    Vec3 StalePosition() const;
    void MarkPoseStale();
    /// Brings the children's places in the list, and the mask of those that are up to date, in line from that index on.
    void Reindex(std::size_t from);
    void NoteChildFresh(const Object& child, bool fresh);
    /// Brings the mask of the components that watch it in line with them.
    void NoteWatchers();
    /// Brings what its components may hear in line with them.
    void NoteHearers();
    void Tell(ObjectChange change);
    void TellDescendants(ObjectChange change);
    void Link(Object* parent);

    // Laid out by use, a line of memory each. Setting the pose, and marking a stale pose, read the first only, and of a
    // pose that was up to date, the first two of the parent's; the walk down the tree and the notices of a change read
    // the second and the fourth when there is more to do; working out a pose reads the first three.
    Object* _parent = nullptr; ///< Objects at the top hang from their scene's hidden root
    mutable bool _poseStale = true;
    bool _watched = false;
    bool _isSceneRoot : 1 = false;
    /// Stale, but told of the next change all the same, as are the objects above it
    mutable bool _askedForNotice : 1 = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _dying = false;
    /// Its place among its parent's children, while the parent has few enough to keep a mask of them
    std::uint8_t _maskBit = kUnmasked;
    /// Bit i tells that component i watches it, while it has at most `kMaskedComponents`: a notice reads only those
    std::uint8_t _watchers = 0;
    /// The reports that any of its components may hear, a bit for each kind of `Heard`
    std::uint8_t _hearers = 0;
    /// The number of its children whose poses are up to date, or asked to be told: marking stops after the last of them
    mutable int _freshChildren = 0;
    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;

    Vec3 _localScale = kOne;
    mutable Quat _worldRotation = kNoRotation;
    int _id;
    std::vector<Object*> _children;
    int _layer = 0;
    /// Bit i tells that child i's pose is up to date, or asked to be told, while there are at most `kMaskedChildren`:
    /// marking then visits only those, and reads nothing of the others, whose lines of memory nothing else may need.
    mutable std::uint32_t _freshMask = 0;

    mutable Mat4 _worldMatrix{1};

    std::vector<Component*> _components;
    std::string _name;
    std::string _tag;
};

/// Switches it on or off, for a reference that may be empty or dead: then nothing happens.
void SetActive(const Ref<Object>& object, bool active);

/// Destroys it, with its children, at the end of the frame, or of the frame in which `delay` game seconds have passed.
/// Asking twice, or for nothing, is harmless.
void Destroy(Ref<Object> object, float delay = 0);
/// Destroys it inside the call. Its memory stays valid until the end of the frame.
void DestroyNow(Ref<Object> object);
/// Takes one component off its object at the end of the frame.
void DestroyComponent(Ref<Component> component, float delay = 0);

} // namespace brumvex
