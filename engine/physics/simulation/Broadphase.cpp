#include "engine/physics/simulation/Broadphase.h"

#include "engine/physics/Physics.h"
#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/simulation/Mover.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/physics/simulation/StandingSurfaces.h"
#include "engine/physics/simulation/TreeLeaves.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <span>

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

namespace {

/// A segment as the broadphase's walk tests it against a box.
struct Segment {
    btVector3 from;
    btVector3 inverse; ///< Of its direction, axis by axis
    unsigned int signs[3];
    btScalar reach;
    btDbvtVolume box; ///< Round both ends, with a margin
};

/// Whether the segment meets the box: its box first, then, unless the box holds it, the ray.
bool Meets(const btDbvtVolume& volume, const Segment& segment)
{
    if (!Intersect(volume, segment.box))
        return false;
    if (volume.Contain(segment.box))
        return true;
    btVector3 bounds[2] = {volume.Mins(), volume.Maxs()};
    btScalar entry = 1;
    return btRayAabb2(segment.from, segment.inverse, segment.signs, bounds, entry, 0, segment.reach);
}

/// Whether the broadphase's own walk, which takes a node's second child first, comes to one leaf before another.
bool WalkedBefore(const btDbvtNode* one, const btDbvtNode* other)
{
    const auto depthOf = [](const btDbvtNode* node) {
        int depth = 0;
        for (; node->parent; node = node->parent)
            ++depth;
        return depth;
    };
    int oneDepth = depthOf(one);
    int otherDepth = depthOf(other);
    for (; oneDepth > otherDepth; --oneDepth)
        one = one->parent;
    for (; otherDepth > oneDepth; --otherDepth)
        other = other->parent;
    while (one->parent != other->parent) {
        one = one->parent;
        other = other->parent;
    }
    return one == one->parent->childs[1];
}

/// The broadphase's leaves laid out again for short rays. The tree that keeps the pairs grows leaf by leaf as colliders
/// move, and runs deep where a pack of cars crowds together, so a ray among them went down a dozen boxes that all held
/// it, and past the cars' triggers, which most rays leave out. Here the solid leaves and the triggers each have a tree
/// of their own, split at the middle of the longer side, walked in order without a stack; it is built again when
/// leaves come or go, and only has its boxes fitted again when the broadphase's boxes change, about once a step against
/// a couple of hundred rays. A segment meets a leaf only if it meets every box round it, so testing each leaf as the
/// broadphase's walk would test it finds the same leaves, and they are then put in that walk's order.
class RayTree {
public:
    void Build(const btDbvt& tree);
    /// After the broadphase's boxes have changed, but not its leaves.
    void Refit();

    /// The leaves that the segment meets, of the colliders that `wanted` lets through, in the order of the broadphase's
    /// own walk. Valid until the next search.
    template <class Wanted>
    std::span<const btDbvtNode* const> Along(const Segment& segment, bool withTriggers, Wanted wanted)
    {
        _met.clear();
        for (const btDbvtNode* leaf : _wide) {
            if ((withTriggers || !Of(*leaf).isTrigger) && wanted(Of(*leaf)) && Meets(leaf->volume, segment))
                _met.push_back(leaf);
        }
        Walk(_solids, segment, wanted);
        if (withTriggers)
            Walk(_triggers, segment, wanted);
        if (_met.size() > 1)
            std::ranges::sort(_met, WalkedBefore);
        return _met;
    }

    static Proxy& Of(const btDbvtNode& leaf) { return *static_cast<Proxy*>(leaf.data); }

private:
    /// A branch holds the nodes after it up to `skip`; a leaf is followed by its neighbour.
    struct Node {
        btDbvtVolume volume;
        const btDbvtNode* leaf; ///< Null for a branch
        std::int32_t skip;
    };

    template <class Wanted>
    void Walk(std::span<const Node> nodes, const Segment& segment, Wanted wanted)
    {
        for (std::size_t i = 0; i < nodes.size();) {
            const Node& node = nodes[i];
            if (!node.leaf) {
                i = Intersect(node.volume, segment.box) ? i + 1 : std::size_t(node.skip);
                continue;
            }
            if (Meets(node.leaf->volume, segment) && wanted(Of(*node.leaf)))
                _met.push_back(node.leaf);
            ++i;
        }
    }
    void Split(std::vector<Node>& nodes, std::span<const btDbvtNode*> leaves);
    static void Refit(std::vector<Node>& nodes);

    std::vector<const btDbvtNode*> _wide; ///< Spanning much of the level, as its ground does: tried by every ray
    std::vector<Node> _solids;
    std::vector<Node> _triggers;
    std::vector<const btDbvtNode*> _met;
    std::vector<const btDbvtNode*> _gathered;
};

// Wider than a car's roomy box by far; a box so wide would only widen every branch round it.
constexpr btScalar kWide = 64;

void RayTree::Build(const btDbvt& tree)
{
    _wide.clear();
    _solids.clear();
    _triggers.clear();
    _gathered.clear();
    ForEachLeaf(tree, _met, [&](const btDbvtNode* leaf) {
        const btVector3 size = leaf->volume.Lengths();
        if (!(std::max({size.x(), size.y(), size.z()}) <= kWide))
            _wide.push_back(leaf);
        else
            _gathered.push_back(leaf);
    });
    // The triggers after the solid leaves.
    const auto triggers =
        std::ranges::stable_partition(_gathered, [](const btDbvtNode* leaf) { return !Of(*leaf).isTrigger; });
    const std::span<const btDbvtNode*> all = _gathered;
    const std::size_t solids = all.size() - triggers.size();
    if (solids > 0)
        Split(_solids, all.first(solids));
    if (!triggers.empty())
        Split(_triggers, all.subspan(solids));
}

void RayTree::Split(std::vector<Node>& nodes, std::span<const btDbvtNode*> leaves)
{
    const std::size_t index = nodes.size();
    nodes.push_back({leaves.front()->volume, nullptr, 0});
    if (leaves.size() == 1) {
        nodes[index].leaf = leaves.front();
        nodes[index].skip = std::int32_t(index + 1);
        return;
    }
    btDbvtVolume volume = leaves.front()->volume;
    btVector3 low = volume.Center();
    btVector3 high = low;
    for (const btDbvtNode* leaf : leaves.subspan(1)) {
        Merge(volume, leaf->volume, volume);
        low.setMin(leaf->volume.Center());
        high.setMax(leaf->volume.Center());
    }
    nodes[index].volume = volume;
    const int axis = (high - low).maxAxis();
    const auto middle = leaves.begin() + std::ptrdiff_t(leaves.size() / 2);
    std::ranges::nth_element(leaves, middle, {}, [&](const btDbvtNode* leaf) {
        return leaf->volume.Mins()[axis] + leaf->volume.Maxs()[axis];
    });
    Split(nodes, {leaves.begin(), middle});
    Split(nodes, {middle, leaves.end()});
    nodes[index].skip = std::int32_t(nodes.size());
}

void RayTree::Refit()
{
    Refit(_solids);
    Refit(_triggers);
}

void RayTree::Refit(std::vector<Node>& nodes)
{
    // Each branch comes before what it holds.
    for (std::size_t i = nodes.size(); i-- > 0;) {
        Node& node = nodes[i];
        if (node.leaf)
            node.volume = node.leaf->volume;
        else
            Merge(nodes[i + 1].volume, nodes[std::size_t(nodes[i + 1].skip)].volume, node.volume);
    }
}

} // namespace

struct Broadphase::Search {
    std::vector<Proxy*> found;
    std::vector<const btDbvtNode*> toVisit;
    std::uint64_t surfaceChanges = 0; ///< Moves and removals of surfaces without a body
    StandingSurfaces surfaces;
    std::uint64_t leafChanges = 1; ///< Leaves that came or went
    std::uint64_t boxChanges = 1;  ///< Of the leaves' boxes
    std::uint64_t raysBuilt = 0;   ///< For that many changes of the leaves
    std::uint64_t raysFitted = 0;  ///< Of their boxes
    RayTree rays;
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
    ++_search->boxChanges;
    btDbvtVolume volume = ToVolume(proxy.room);
    if (proxy.leaf) {
        _tree->update(proxy.leaf, volume);
    } else {
        proxy.leaf = _tree->insert(volume, &proxy);
        ++_search->leafChanges;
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
        ++_search->leafChanges;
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
    // The tree's own walk, which takes a node's second child first; a pile's nodes lie all over memory, so the first
    // child is fetched while the second is walked.
    std::vector<Proxy*>& found = _search->found;
    std::vector<const btDbvtNode*>& toVisit = _search->toVisit;
    found.clear();
    toVisit.clear();
    if (_tree->m_root)
        toVisit.push_back(_tree->m_root);
    const btDbvtVolume volume = ToVolume(bounds);
    while (!toVisit.empty()) {
        const btDbvtNode* node = toVisit.back();
        toVisit.pop_back();
        if (!Intersect(node->volume, volume))
            continue;
        if (node->isinternal()) {
            __builtin_prefetch(node->childs[0]);
            toVisit.push_back(node->childs[0]);
            toVisit.push_back(node->childs[1]);
        } else {
            found.push_back(static_cast<Proxy*>(node->data));
        }
    }
    return found;
}

std::span<Proxy* const> Broadphase::Along(const Ray& ray, float distance, bool withTriggers)
{
    // The tree's own ray test: a box clear of the segment's is passed by before the dearer test along the ray; the
    // margin is far more than that test's rounding. The ground and scenery are left out where no facet of theirs is
    // near, as their own tests would find nothing.
    constexpr float kMargin = 1e-3f;
    constexpr float kMarginPerUnit = 1e-5f;
    std::vector<Proxy*>& found = _search->found;
    found.clear();
    if (!_tree->m_root)
        return found;
    const Vec3 start = ray.origin;
    const Vec3 end = ray.At(distance);
    Segment segment;
    segment.from = ToBullet(start);
    const btVector3 to = ToBullet(end);
    const btVector3 direction = (to - segment.from).normalized();
    for (int axis = 0; axis < 3; ++axis)
        segment.inverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
    for (int axis = 0; axis < 3; ++axis)
        segment.signs[axis] = segment.inverse[axis] < 0;
    segment.reach = direction.dot(to - segment.from);
    const Vec3 reachOut = glm::max(glm::abs(start), glm::abs(end));
    const float room = kMargin + kMarginPerUnit * std::max({reachOut.x, reachOut.y, reachOut.z});
    const Bounds reached = Grown({glm::min(start, end), glm::max(start, end)}, room);
    segment.box = ToVolume(reached);
    const bool surfacesNear = _search->surfaces.MayBeHit(*_tree, _search->surfaceChanges, reached);

    if (_search->raysBuilt != _search->leafChanges) {
        _search->rays.Build(*_tree);
        _search->raysBuilt = _search->leafChanges;
        _search->raysFitted = _search->boxChanges;
    } else if (_search->raysFitted != _search->boxChanges) {
        _search->rays.Refit();
        _search->raysFitted = _search->boxChanges;
    }
    const auto wanted = [&](const Proxy& proxy) { return surfacesNear || !_search->surfaces.Holds(proxy); };
    for (const btDbvtNode* leaf : _search->rays.Along(segment, withTriggers, wanted))
        found.push_back(&RayTree::Of(*leaf));
    return found;
}

void Broadphase::AddPair(Proxy& one, Proxy& other)
{
    // A pair of the jostle is soon dropped and made again, so a dropped pair's place is taken by the next, keeping the
    // room of its lists.
    Pair* pair = nullptr;
    if (_spare.empty()) {
        pair = &_pairs.emplace_back();
    } else {
        pair = _spare.back();
        _spare.pop_back();
    }
    std::vector<Contact> contacts = std::move(pair->contacts);
    std::vector<std::uint32_t> inRoom = std::move(pair->hint.inRoom);
    contacts.clear();
    inRoom.clear();

    const bool isTrigger = one.isTrigger || other.isTrigger;
    const bool swapped = one.shape->IsSurface() || (!one.mover && !other.shape->IsSurface());
    *pair = {std::minmax(one.serial, other.serial), swapped ? &other : &one, swapped ? &one : &other, isTrigger};
    pair->contacts = std::move(contacts);
    pair->hint.inRoom = std::move(inRoom);
    one.PairsLike(*pair).push_back({pair, &other});
    other.PairsLike(*pair).push_back({pair, &one});
}

void Broadphase::Drop(Pair& pair)
{
    for (Proxy* proxy : {pair.a, pair.b})
        std::erase_if(proxy->PairsLike(pair), [&](const PairLink& link) { return link.pair == &pair; });
    // Only an overlapped trigger is there.
    if (pair.isTrigger && pair.touching)
        _overlaps.Remove(pair.key);
    _spare.push_back(&pair);
}

} // namespace brumvex::physics
