#include "engine/scene/Object.h"

#include "engine/base/Services.h"
#include "engine/scene/Stage.h"

#include <cmath>
#include <cstring>

namespace brumvex {
namespace {

/// A squashed axis has no way back; it keeps the value it has.
Vec3 Unscale(Vec3 value, Vec3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] /= std::abs(scale[axis]) > 1e-12f ? scale[axis] : 1;
    return value;
}

} // namespace

void KindMemo::Add(const std::type_info& type, bool is)
{
    if (2 * (_taken + 1) > _slots.size()) {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::max<std::size_t>(16, 2 * _slots.size())));
        _taken = 0;
        for (const Slot& slot : old) {
            if (slot.type)
                Add(*slot.type, slot.answer == Answer::Yes);
        }
    }
    std::size_t i = SlotOf(type);
    while (_slots[i].type && _slots[i].type != &type)
        i = (i + 1) & (_slots.size() - 1);
    if (!_slots[i].type)
        ++_taken;
    _slots[i] = {&type, is ? Answer::Yes : Answer::No};
}

Object::Object(std::string name, int id) : _id(id), _name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Ref<Object> parent)
{
    Stage& stage = Service<Stage>();
    return stage.NewObject(std::move(name), parent ? *parent : stage.ActiveScene());
}

void Object::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw Error(fmt::format("{} cannot be put on layer {}", Path(), layer));
    if (std::exchange(_layer, layer) != layer)
        Tell(ObjectChange::Layer);
}

std::string Object::Path() const
{
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

void Object::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) == active)
        return;
    if (_parent)
        _parent->Tell(ObjectChange::Children);
    Service<Stage>().RefreshActivity(*this);
}

Ref<Object> Object::Parent() const
{
    return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

Object& Object::Root()
{
    return Parent() ? _parent->Root() : *this;
}

void Object::SetParent(Ref<Object> parent, Keep keep)
{
    if (parent == Parent() || _dying)
        return;
    if (parent && parent->IsInside(*this))
        throw Error(fmt::format("{} cannot become a child of {}", Path(), parent->Path()));

    // Without a parent it stays in its own scene.
    Stage& stage = Service<Stage>();
    Object* destination = parent ? parent.Get() : Root()._parent;
    if (destination == &stage.Shelf() && !parent)
        destination = &stage.ActiveScene();

    if (keep == Keep::WorldPose) {
        const Vec3 scale = Unscale(WorldScale(), destination->WorldScale());
        const Quat rotation = Normalized(Inverse(destination->Rotation()) * Rotation());
        _localPosition = destination->PointToLocal(Position());
        _localRotation = rotation;
        _localScale = scale;
    }
    Link(destination);
    stage.RefreshActivity(*this);
}

void Object::Link(Object* parent)
{
    if (_parent) {
        std::vector<Object*>& siblings = _parent->_children;
        const auto place = std::ranges::find(siblings, this);
        const std::size_t index = place - siblings.begin();
        siblings.erase(place);
        _parent->_freshChildren -= TellsOfNextChange();
        // One that had too many children to keep a mask needs it made whole when it gets down to few enough.
        _parent->Reindex(siblings.size() == kMaskedChildren ? 0 : index);
        _parent->Tell(ObjectChange::Children);
    }
    _parent = parent;
    if (!parent)
        return;
    parent->_children.push_back(this);
    parent->_freshChildren += TellsOfNextChange();
    parent->Reindex(parent->_children.size() - 1);
    parent->Tell(ObjectChange::Children);
    MarkPoseStale();
    TellDescendants(ObjectChange::Parent);
}

std::vector<Ref<Object>> Object::ChildRefs() const
{
    return {_children.begin(), _children.end()};
}

Object& Object::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw Error(fmt::format("{} has no child {}", Path(), index));
    return *_children[index];
}

Ref<Object> Object::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (Object* child : _children) {
        if (child->_name != path.substr(0, slash))
            continue;
        if (Ref<Object> match = slash == path.npos ? child : child->FindChild(path.substr(slash + 1)))
            return match;
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view path) const
{
    std::vector<const Object*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Object& object = *queue[next];
        if (Ref<Object> match = object.FindChild(path))
            return match;
        queue.insert(queue.end(), object._children.begin(), object._children.end());
    }
    return {};
}

bool Object::IsInside(const Object& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Object::SiblingIndex() const
{
    return _parent ? int(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Object::SetSiblingIndex(int index)
{
    if (!_parent)
        return;
    std::vector<Object*>& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this);
    const std::size_t from = place - siblings.begin();
    siblings.erase(place);
    const std::size_t to = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + to, this);
    _parent->Reindex(std::min(from, to));
    _parent->Tell(ObjectChange::Children);
}

void Object::KeepAcrossScenes()
{
    SetParent(Service<Stage>().Kept());
}

const std::string& Object::SceneName() const
{
    static const std::string none;
    return _isSceneRoot ? _name : _parent ? _parent->SceneName() : none;
}

void Object::SetLocalPosition(Vec3 position)
{
    if (!IsFinite(position))
        throw Error(fmt::format("{} was given a position that is not a number", Path()));
    if (std::exchange(_localPosition, position) != position)
        MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation)
{
    rotation = Normalized(rotation);
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        MarkPoseStale();
}

Quat Object::Rotation() const
{
    // At the top, the turn in the world is its own, which nothing watching it needs to hear of.
    if (_poseStale && !_watched && (!_parent || _parent->_isSceneRoot))
        return _localRotation;
    if (_poseStale)
        RefreshPose();
    return _worldRotation;
}

Vec3 Object::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void Object::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent && !_parent->_isSceneRoot ? _parent->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation)
{
    SetLocalRotation(_parent && !_parent->_isSceneRoot ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Object::PointToWorld(Vec3 local) const
{
    return Vec3(WorldMatrix() * Vec4(local, 1));
}

Vec3 Object::PointToLocal(Vec3 world) const
{
    const Vec3 inParent = _parent && !_parent->_isSceneRoot ? _parent->PointToLocal(world) : world;
    return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees)
{
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Object::LookAt(Vec3 point, Vec3 up)
{
    if (const Vec3 direction = Normalized(point - Position()); direction != kZero)
        SetRotation(LookRotation(direction, up));
}

void Object::AskForNotice() const
{
    // A change comes down the tree only through objects that tell of it.
    if (TellsOfNextChange())
        return;
    _askedForNotice = true;
    if (!_parent)
        return;
    _parent->NoteChildFresh(*this, true);
    if (!_parent->_isSceneRoot)
        _parent->AskForNotice();
}

void Object::RefreshPose() const
{
    if (!TellsOfNextChange() && _parent)
        _parent->NoteChildFresh(*this, true);
    // Most children sit unturned on their parents, and that turn's matrix is exactly the identity.
    const bool unturned = std::memcmp(&_localRotation, &kNoRotation, sizeof(Quat)) == 0;
    const glm::mat3 axes = unturned ? glm::mat3(1) : glm::mat3_cast(_localRotation);
    _worldMatrix = Mat4(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                        Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
    _worldRotation = _localRotation;
    if (_parent && !_parent->_isSceneRoot) {
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = Normalized(_parent->_worldRotation * _localRotation);
    }
    _poseStale = false;
    _askedForNotice = false;
}

Vec3 Object::StalePosition() const
{
    if (!_parent || _parent->_isSceneRoot)
        return _localPosition;
    // A child at its parent's origin, such as a trail or a model, lies where the parent does. The sums below add only
    // zeros to the parent's place then, which leaves every coordinate that is not itself a zero as it is; a parent at
    // the top knows its place without working out its matrix.
    const Object& top = *_parent;
    if (_localPosition == kZero && !top._watched && (!top._parent || top._parent->_isSceneRoot) &&
        top._localPosition.x != 0 && top._localPosition.y != 0 && top._localPosition.z != 0 &&
        std::isfinite(top._localScale.x) && std::isfinite(top._localScale.y) && std::isfinite(top._localScale.z))
        return top._localPosition;
    // The same sums, in the same order, as the last column of the parent's matrix times this one's.
    const Mat4& parent = _parent->WorldMatrix();
    return Vec3(parent[0] * _localPosition.x + parent[1] * _localPosition.y + parent[2] * _localPosition.z +
                parent[3] * 1.0f);
}

void Object::MarkPoseStale()
{
    // Everything below a stale object that tells of no change is the same.
    if (!TellsOfNextChange())
        return;
    _poseStale = true;
    _askedForNotice = false;
    if (_parent)
        _parent->NoteChildFresh(*this, false);
    Tell(ObjectChange::Pose);
    // Only the children that tell of a change have anything to do: the others, and all below them, are stale and
    // silent already. The tree may change under the walk, as whoever hears of the change likes, so each turn looks
    // afresh.
    for (std::size_t i = 0; _freshChildren > 0 && i < _children.size(); ++i) {
        if (_children.size() <= kMaskedChildren) {
            const std::uint32_t ahead = _freshMask >> i;
            if (ahead == 0)
                break;
            i += std::countr_zero(ahead);
        }
        _children[i]->MarkPoseStale();
    }
}

void Object::NoteChildFresh(const Object& child, bool fresh)
{
    _freshChildren += fresh ? 1 : -1;
    // A child of one with too many children may keep an old place, which sets a bit of a mask that nothing reads.
    if (child._maskBit < kMaskedChildren) {
        const std::uint32_t bit = std::uint32_t(1) << child._maskBit;
        _freshMask = fresh ? _freshMask | bit : _freshMask & ~bit;
    }
}

void Object::Reindex(std::size_t from)
{
    if (_children.size() > kMaskedChildren)
        return;
    std::uint32_t mask = _freshMask & std::uint32_t((std::uint64_t(1) << from) - 1);
    for (std::size_t i = from; i < _children.size(); ++i) {
        Object& child = *_children[i];
        child._maskBit = std::uint8_t(i);
        mask |= std::uint32_t(child.TellsOfNextChange()) << i;
    }
    _freshMask = mask;
}

void Object::Tell(ObjectChange change)
{
    if (!_watched)
        return;
    // While there are few components, those that do not watch are passed by unread: their memory is mostly not at hand.
    if (_components.size() <= kMaskedComponents) {
        for (unsigned bits = _watchers; bits != 0; bits &= bits - 1)
            _components[std::countr_zero(bits)]->OnObjectChanged(change);
        return;
    }
    for (Component* component : _components) {
        if (component->_watching)
            component->OnObjectChanged(change);
    }
}

void Object::NoteHearers()
{
    _hearers = 0;
    for (const Component* component : _components)
        _hearers |= component->_heard;
}

void Object::NoteWatchers()
{
    _watchers = 0;
    if (_components.size() > kMaskedComponents)
        return;
    for (std::size_t i = 0; i < _components.size(); ++i)
        _watchers |= std::uint8_t(_components[i]->_watching << i);
}

void Object::TellDescendants(ObjectChange change)
{
    Tell(change);
    for (Object* child : _children)
        child->TellDescendants(change);
}

Component& Object::Attach(std::unique_ptr<Component> component)
{
    if (IsGone())
        throw Error(fmt::format("A component was added to {}, which is gone", _name));
    Stage& stage = Service<Stage>();
    Component& attached = stage.Adopt(std::move(component), *this);
    stage.Wake(attached);
    return attached;
}

bool Object::VisitComponents(Inactive inactive, const std::function<bool(Component&)>& found) const
{
    for (Component* component : _components) {
        if (found(*component))
            return true;
    }
    return std::ranges::any_of(_children, [&](const Object* child) {
        return (child->_activeSelf || inactive == Inactive::Include) && child->VisitComponents(inactive, found);
    });
}

void SetActive(const Ref<Object>& object, bool active)
{
    if (object)
        object->SetActive(active);
}

void Destroy(Ref<Object> object, float delay)
{
    Service<Stage>().DestroyLater(object, delay);
}

void DestroyNow(Ref<Object> object)
{
    if (object)
        Service<Stage>().DestroyNow(std::array{object.Get()});
}

void DestroyComponent(Ref<Component> component, float delay)
{
    Service<Stage>().DestroyLater(component, delay);
}

} // namespace brumvex
