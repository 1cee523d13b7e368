#include "engine/physics/simulation/Broadphase.h"

#include "engine/physics/Physics.h"
#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/simulation/Mover.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/physics/simulation/StandingSurfaces.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>

namespace brumvex::physics {
namespace {

constexpr float kRoom = 0.3f;
constexpr float kStepsAhead = 5;
constexpr int kInsertionsBeforeBalancing = 64;
constexpr int kSmallBranch = 4;

btDbvtVolume ToVolume(const Bounds& bounds)
{
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

bool CanMeet(const Proxy& a, const Proxy& b)
{
    // Scenery has no mover, so this also keeps scenery from meeting scenery.
    return a.mover != b.mover && !(a.shape->IsSurface() && b.shape->IsSurface()) &&
           Physics::LayersMeet(a.layer, b.layer);
}

} // namespace

void OverlapList::Remove(const Pair::Key& key)
{
    const auto found = std::ranges::lower_bound(_inOrder, key, {}, &Entry::first);
    if (found != _inOrder.end() && found->first == key && found->second) {
        found->second = nullptr;
        ++_blanks;
        return;
    }
    std::erase_if(_entering, [&](const Entry& entry) { return entry.first == key; });
}

std::span<const OverlapList::Entry> OverlapList::InOrder()
{
    if (_entering.empty() && _blanks == 0)
        return _inOrder;
    std::ranges::sort(_entering, {}, &Entry::first);
    _merged.clear();
    auto entering = _entering.begin();
    for (const Entry& entry : _inOrder) {
        if (!entry.second)
            continue;
        for (; entering != _entering.end() && entering->first < entry.first; ++entering)
            _merged.push_back(*entering);
        _merged.push_back(entry);
    }
    _merged.insert(_merged.end(), entering, _entering.end());
    _inOrder.swap(_merged);
    _entering.clear();
    _blanks = 0;
    return _inOrder;
}

struct Broadphase::Search : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }

    std::vector<Proxy*> found;
    btNodeStack stack;
    std::uint64_t surfaceChanges = 0; ///< Moves and removals of surfaces without a body
    StandingSurfaces surfaces;
};

Broadphase::Broadphase() : _tree(std::make_unique<btDbvt>()), _search(std::make_unique<Search>()) {}

Broadphase::~Broadphase() = default;

void Broadphase::Cover(Proxy& proxy, const Bounds& needed, Vec3 motion)
{
    if (!proxy.mover && proxy.shape->IsSurface())
        ++_search->surfaceChanges;
    if (proxy.leaf && proxy.room.Contains(needed.min) && proxy.room.Contains(needed.max))
        return;

    proxy.room = Grown(Swept(needed, motion * kStepsAhead), kRoom);
    btDbvtVolume volume = ToVolume(proxy.room);
    if (proxy.leaf) {
        _tree->update(proxy.leaf, volume);
    } else {
        proxy.leaf = _tree->insert(volume, &proxy);
        ++_insertions;
    }
    if (!std::exchange(proxy.roomChanged, true))
        _changed.push_back(&proxy);
}

void Broadphase::Remove(Proxy& proxy)
{
    while (!proxy.solidPairs.empty()) {
        const auto [pair, other] = proxy.solidPairs.back();
        if (other->mover && !pair->contacts.empty())
            other->mover->Wake();
        Drop(*pair);
    }
    while (!proxy.triggerPairs.empty())
        Drop(*proxy.triggerPairs.back().pair);
    if (proxy.leaf) {
        _tree->remove(std::exchange(proxy.leaf, nullptr));
        if (!proxy.mover && proxy.shape && proxy.shape->IsSurface())
            ++_search->surfaceChanges;
    }
    if (std::exchange(proxy.roomChanged, false))
        std::erase(_changed, &proxy);
}

void Broadphase::UpdatePairs()
{
    if (_insertions > std::max(kInsertionsBeforeBalancing, _tree->m_leaves / 2)) {
        _tree->optimizeTopDown(kSmallBranch);
        _insertions = 0;
    }
    for (Proxy* proxy : _changed) {
        proxy->roomChanged = false;
        // Most colliders that are found are paired with this one already. Marking those first tells each at once.
        const std::uint64_t look = ++_looks;
        for (const std::vector<PairLink>* pairs : {&proxy->solidPairs, &proxy->triggerPairs}) {
            for (const PairLink& link : *pairs)
                link.other->pairedIn = look;
        }
        for (Proxy* other : Near(proxy->room)) {
            if (other->pairedIn != look && CanMeet(*proxy, *other))
                AddPair(*proxy, *other);
        }
    }
    _changed.clear();
}

void Broadphase::DropStalePairs(Proxy& proxy, std::uint64_t pass)
{
    for (std::vector<PairLink>* pairs : {&proxy.solidPairs, &proxy.triggerPairs}) {
        for (std::size_t i = pairs->size(); i-- > 0;) {
            const auto [pair, other] = (*pairs)[i];
            if (other->passedIn != pass && !Intersect(proxy.room, other->room) && !pair->touching)
                Drop(*pair);
        }
    }
}

void Broadphase::SetOverlapping(Pair& pair, bool overlapping)
{
    pair.touching = overlapping;
    if (overlapping)
        _overlaps.Add(pair);
    else
        _overlaps.Remove(pair.key);
}

std::span<Proxy* const> Broadphase::Near(const Bounds& bounds)
{
    _search->found.clear();
    _tree->collideTVNoStackAlloc(_tree->m_root, ToVolume(bounds), _search->stack, *_search);
    return _search->found;
}

std::span<Proxy* const> Broadphase::Along(const Ray& ray, float distance)
{
    // The tree's own ray test, in its order, but a branch whose box is clear of the segment's is passed by before the
    // dearer test along the ray; the margin is far more than that test's rounding. The ground and scenery are left out
    // where no facet of theirs is near, as their own tests would find nothing.
    constexpr float kMargin = 1e-3f;
    constexpr float kMarginPerUnit = 1e-5f;
    std::vector<Proxy*>& found = _search->found;
    found.clear();
    if (!_tree->m_root)
        return found;
    const Vec3 start = ray.origin;
    const Vec3 end = ray.At(distance);
    const btVector3 from = ToBullet(start);
    const btVector3 to = ToBullet(end);
    const btVector3 direction = (to - from).normalized();
    btVector3 inverse;
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
    unsigned int signs[3] = {inverse[0] < 0, inverse[1] < 0, inverse[2] < 0};
    const btScalar reach = direction.dot(to - from);
    const Vec3 reachOut = glm::max(glm::abs(start), glm::abs(end));
    const float room = kMargin + kMarginPerUnit * std::max({reachOut.x, reachOut.y, reachOut.z});
    const Bounds reached = Grown({glm::min(start, end), glm::max(start, end)}, room);
    const btDbvtVolume segment = ToVolume(reached);
    const bool surfacesNear = _search->surfaces.MayBeHit(*_tree, _search->surfaceChanges, reached);

    // Nodes still to visit, last in first out: a few dozen at most in a tree kept balanced, so they stay on this stack,
    // and only a deeper tree spills the rest onto the search's own.
    constexpr int kHeld = 64;
    std::array<const btDbvtNode*, kHeld> held;
    int heldCount = 0;
    btNodeStack& spilled = _search->stack;
    spilled.resize(0);
    const auto push = [&](const btDbvtNode* node) {
        if (heldCount < kHeld && spilled.size() == 0)
            held[std::size_t(heldCount++)] = node;
        else
            spilled.push_back(node);
    };
    push(_tree->m_root);
    btVector3 bounds[2];
    while (heldCount > 0 || spilled.size() > 0) {
        const btDbvtNode* node = nullptr;
        if (spilled.size() > 0) {
            node = spilled[spilled.size() - 1];
            spilled.pop_back();
        } else {
            node = held[std::size_t(--heldCount)];
        }
        if (!Intersect(node->volume, segment))
            continue;
        // A box that holds the whole segment, with its margin, is met by it: only the others need the ray's test.
        if (!node->volume.Contain(segment)) {
            bounds[0] = node->volume.Mins();
            bounds[1] = node->volume.Maxs();
            btScalar entry = 1;
            if (!btRayAabb2(from, inverse, signs, bounds, entry, 0, reach))
                continue;
        }
        if (node->isinternal()) {
            push(node->childs[0]);
            push(node->childs[1]);
        } else if (Proxy* proxy = static_cast<Proxy*>(node->data); surfacesNear || !_search->surfaces.Holds(*proxy)) {
            found.push_back(proxy);
        }
    }
    return found;
}

void Broadphase::AddPair(Proxy& one, Proxy& other)
{
    const bool isTrigger = one.isTrigger || other.isTrigger;
    const Pair::Key key = std::minmax(one.serial, other.serial);
    const auto [entry, isNew] = _pairs.try_emplace(key);
    if (!isNew)
        return;
    const bool swapped = one.shape->IsSurface() || (!one.mover && !other.shape->IsSurface());
    Pair& pair = entry->second;
    pair = {key, swapped ? &other : &one, swapped ? &one : &other, isTrigger};
    one.PairsLike(pair).push_back({&pair, &other});
    other.PairsLike(pair).push_back({&pair, &one});
}

void Broadphase::Drop(Pair& pair)
{
    const Pair::Key key = pair.key;
    for (Proxy* proxy : {pair.a, pair.b})
        std::erase_if(proxy->PairsLike(pair), [&](const PairLink& link) { return link.pair == &pair; });
    // Only an overlapped trigger is there.
    if (pair.isTrigger && pair.touching)
        _overlaps.Remove(key);
    _pairs.erase(key);
}

} // namespace brumvex::physics
