#pragma once

#include "engine/physics/geometry/Contacts.h"

#include <deque>
#include <memory>
#include <span>
#include <vector>

struct btDbvt;

namespace brumvex::physics {

class Proxy;

/// Two colliders that can meet and are near each other.
struct Pair {
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    // What a report of the pair reads lies in the first two lines.
    Key key;
    Proxy* a; ///< Never a surface
    Proxy* b;
    bool isTrigger;
    bool touching = false;         ///< As last reported
    std::vector<Contact> contacts; ///< Of the last step in which one of them was awake
    std::optional<Contact> blow;   ///< Where they met in an earlier pass of that step, even if they then parted
    Vec3 arrival = kZero;          ///< Of `a` seen from `b`, before any contact acted in that step
    Vec3 velocity = kZero;         ///< The same, when the contacts were found
    std::uint64_t examined = 0;    ///< The step that last looked for its contacts
    SurfaceHint hint;              ///< Left by the last search of a surface `b`
};

/// The pairs whose trigger is overlapped, in the order of their keys. They are read in that order once a step, and
/// enter and leave a few at a time: those that enter wait aside, those that leave are blanked, and the next read merges
/// the two in one pass.
class OverlapList {
public:
    using Entry = std::pair<Pair::Key, Pair*>;

    void Add(Pair& pair) { _entering.emplace_back(pair.key, &pair); }
    void Remove(const Pair::Key& key);
    std::span<const Entry> InOrder();

private:
    std::vector<Entry> _inOrder; ///< A pair that has left stays as a blank until the next read
    std::vector<Entry> _entering;
    std::vector<Entry> _merged;
    std::size_t _blanks = 0;
};

/// Knows roughly where every collider is, and keeps the pairs of those that are near each other. Each collider has a
/// roomy box, and costs nothing for as long as it stays inside. No order here depends on an address.
class Broadphase {
public:
    Broadphase();
    ~Broadphase();

    /// Makes the collider's box cover `needed`. A new box reaches ahead along `motion`.
    void Cover(Proxy& proxy, const Bounds& needed, Vec3 motion = kZero);
    /// Forgets its pairs too, and wakes whatever leaned on it.
    void Remove(Proxy& proxy);
    /// Finds the new pairs of the colliders whose boxes have changed.
    void UpdatePairs();
    /// Forgets those of a collider's pairs that are far apart and have reported it. A pair whose other collider has
    /// been through the same pass (its `passedIn`) was looked at from that side, and is passed by.
    void DropStalePairs(Proxy& proxy, std::uint64_t pass);

    /// The pairs whose trigger is overlapped, the oldest colliders first.
    std::span<const OverlapList::Entry> Overlaps() { return _overlaps.InOrder(); }
    void SetOverlapping(Pair& pair, bool overlapping);

    // Valid until the next search.
    std::span<Proxy* const> Near(const Bounds& bounds);
    /// The colliders whose boxes the segment meets, but for surfaces that it cannot hit, in the order of a walk through
    /// the tree.
    std::span<Proxy* const> Along(const Ray& ray, float distance, bool withTriggers = true);

private:
    struct Search;

    /// For two colliders that are not paired yet, as the marks of their pairs tell.
    void AddPair(Proxy& one, Proxy& other);
    void Drop(Pair& pair);

    std::unique_ptr<btDbvt> _tree;
    std::unique_ptr<Search> _search;
    std::deque<Pair> _pairs; ///< Where every pair lives, in use or spare, so that none moves
    std::vector<Pair*> _spare;
    OverlapList _overlaps;
    std::vector<Proxy*> _changed;
    int _insertions = 0; ///< Since the tree was last balanced
    std::uint64_t _looks = 0;
};

} // namespace brumvex::physics
