#pragma once

#include "engine/base/Services.h"
#include "engine/physics/simulation/Broadphase.h"
#include "engine/physics/simulation/Reports.h"
#include "engine/physics/simulation/Solver.h"

#include <limits>
#include <map>

namespace brumvex::physics {

class Mover;

/// The running engine's physical world. A step walks only the bodies that are awake and the colliders that have moved.
class Simulation : public Tracked {
public:
    Simulation();

    /// Takes over the changes that the game has made to objects.
    void Synchronize();
    Broadphase& Space() { return _space; }
    const std::map<std::uint64_t, Mover*>& Movers() const { return _movers; }

    /// From before a frame's first step until after its last.
    bool IsStepping() const { return _stepping; }
    /// The body whose pose is being written to its object, if any.
    const Mover* Showing() const { return _showing; }
    void SetShowing(const Mover* mover) { _showing = mover; }
    /// The pass that is writing the awake bodies' poses to their objects, or 0.
    std::uint64_t ShowingPass() const { return _showingPass; }
    std::uint64_t NewSerial() { return ++_lastSerial; }

    /// How the tests of pairs are shared among the cores: a pass over colliders with fewer than `least` pairs does them
    /// in turn on this thread, as does a part of a pass that tests fewer; any other hands them out about `perTask` at a
    /// time.
    struct Share {
        std::size_t least;
        std::size_t perTask;
    };
    struct Sharing {
        Share searches{256, 8}; ///< For contacts, each of which takes a microsecond or two
        /// Of triggers' overlaps, far quicker: in turn, as handed out the lines that each test reads had to come over
        /// from this thread's cache, and the 64 hunters' 1,190 tests a step took as long on four cores as on one.
        Share tests{std::numeric_limits<std::size_t>::max(), 128};
    };
    void SetSharing(const Sharing& sharing) { _sharing = sharing; }

    void Add(Mover& mover);
    void MarkStale(Mover& mover);
    void Wake(Mover& mover);
    void Forget(Mover& mover);

    void MarkStale(Proxy& proxy);
    void NoteMove(Proxy& proxy);
    void WakeAround(const Proxy& proxy);
    void Remove(Proxy& proxy);
    void Forget(Proxy& proxy);

private:
    /// What the search of a pair's contacts found, for what is decided of it afterwards, in order.
    struct Search {
        Pair* pair;
        Proxy* a;
        Proxy* b;
        bool firstPass; ///< Of the step
        bool leaned;    ///< Touching as last reported
        bool meets;     ///< It is about to touch
        bool hasContacts;
    };
    /// A trigger pair's test of overlap.
    struct OverlapTest {
        Pair* pair;
        bool overlapping;
        bool changed; ///< Since it was last reported
    };

    void BeginSteps();
    void Step();
    void EndSteps();
    void Show(float fraction);

    void ResolveContacts(float step);
    void ExamineInTurn(float step);
    /// The same on all cores.
    void ExamineAtOnce(float step);
    void LookAhead(Mover& mover, float step);
    /// Changes nothing but the pair, and so may run on any thread.
    void Examine(Search& search, float step) const;
    void Settle(const Search& search);
    void GuardSqueezed();
    void ReportContacts();
    void ReportTriggers();
    void TestTriggersInTurn();
    /// The same on all cores.
    void TestTriggersAtOnce();
    void PutToSleep(float step);

    Broadphase _space;
    Solver _solver;
    Reports _reports;
    std::map<std::uint64_t, Mover*> _movers;
    std::vector<Mover*> _awake;
    std::vector<Mover*> _staleMovers;
    std::vector<Proxy*> _staleProxies;
    std::vector<Proxy*> _moved; ///< Since triggers were last tested

    // Within a step.
    std::vector<Mover*> _unsettled; ///< Their contacts are to be looked for
    std::vector<Pair*> _examined;
    std::vector<Pair*> _toSolve;
    std::vector<Search> _searches;
    std::vector<OverlapTest> _overlapTests;
    std::vector<std::size_t> _testsEnd; ///< For each collider that moved, where its tests end

    Sharing _sharing;
    const Mover* _showing = nullptr;
    bool _stepping = false;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _stepCount = 0;
    std::uint64_t _passCount = 0;
    std::uint64_t _showingPass = 0;
    std::uint64_t _showPasses = 0;
};

} // namespace brumvex::physics
