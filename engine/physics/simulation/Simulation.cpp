#include "engine/physics/simulation/Simulation.h"

#include "engine/base/Parallel.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Mover.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/scene/Engine.h"

namespace brumvex::physics {
namespace {

constexpr float kMargin = 0.06f;   ///< Contacts are kept ready this far beyond where a body is heading
constexpr float kTouch = 0.01f;    ///< Nearer than this, two colliders begin to touch
constexpr float kPart = 0.05f;     ///< Further than this, they cease to
constexpr float kSamePoint = 0.1f; ///< A contact that has moved less than this inherits its impulse
constexpr int kMaxPasses = 4;
constexpr std::size_t kLinksAhead = 4;
constexpr std::size_t kOverlapsAhead = 16;

/// Starts bringing the lines of a pair that a test reads into the cache.
void Prefetch(const Pair& pair)
{
    __builtin_prefetch(&pair);
    __builtin_prefetch(&pair.hint);
}

/// The same for what a report of it reads.
void PrefetchReported(const Pair& pair)
{
    __builtin_prefetch(&pair);
    __builtin_prefetch(&pair.blow);
}

Vec3 VelocityOf(const Proxy& proxy)
{
    return proxy.mover ? proxy.mover->velocity : kZero;
}

float RimSpeedOf(const Proxy& proxy)
{
    return proxy.mover ? proxy.mover->RimSpeed() : 0;
}

bool IsDynamic(const Proxy& proxy)
{
    return proxy.mover && proxy.mover->IsDynamic();
}

bool IsAwakeAndDynamic(const Proxy& proxy)
{
    return IsDynamic(proxy) && proxy.mover->awake;
}

bool IsRestless(const Proxy& proxy)
{
    return proxy.mover && proxy.mover->awake && proxy.mover->IsRestless();
}

/// Nothing if none of them has pushed.
std::optional<Contact> StrongestOf(const std::vector<Contact>& contacts)
{
    const auto strongest = std::ranges::max_element(contacts, {}, &Contact::impulse);
    return strongest != contacts.end() && strongest->impulse > 0 ? std::optional(*strongest) : std::nullopt;
}

/// Calls `test(index)` for each of `count` tests, each of which touches only its own pair.
template <class Test>
void RunTests(std::size_t count, const Simulation::Share& sharing, const Test& test)
{
    if (count < sharing.least) {
        for (std::size_t i = 0; i < count; ++i)
            test(i);
        return;
    }
    ParallelForInFrame(count, sharing.perTask, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            test(i);
    });
}

/// A pair's contacts as they were before the search, which the new ones may inherit impulses from. Each thread keeps a
/// list, whose room passes from pair to pair.
std::vector<Contact>& OldContacts()
{
    thread_local std::vector<Contact> old;
    return old;
}

/// True if this is the step's first search of the pair.
bool FindContacts(Pair& pair, float step, std::uint64_t stepCount)
{
    pair.velocity = VelocityOf(*pair.a) - VelocityOf(*pair.b);
    const bool firstPass = std::exchange(pair.examined, stepCount) != stepCount;
    if (firstPass) {
        pair.arrival = pair.velocity;
        pair.blow.reset();
    } else if (!pair.blow) {
        pair.blow = StrongestOf(pair.contacts);
    }

    std::vector<Contact>& oldContacts = OldContacts();
    oldContacts.swap(pair.contacts);
    pair.contacts.clear();
    if (!IsDynamic(*pair.a) && !IsDynamic(*pair.b))
        return firstPass;
    const Approach approach{pair.velocity * step, kMargin + (RimSpeedOf(*pair.a) + RimSpeedOf(*pair.b)) * step};
    pair.a->shape->FindContacts(*pair.b->shape, approach, pair.contacts, pair.hint);

    // Only a lasting contact is likely to need the same impulse again; a blow is over.
    if (!firstPass || !pair.touching || SqrLength(pair.velocity) * step * step > kSamePoint * kSamePoint)
        return firstPass;
    for (Contact& contact : pair.contacts) {
        const auto old = std::ranges::find_if(oldContacts, [&](const Contact& candidate) {
            return candidate.distance < kTouch && SqrDistance(candidate.point, contact.point) < kSamePoint * kSamePoint;
        });
        if (old != oldContacts.end())
            contact.impulse = std::exchange(old->impulse, 0);
    }
    return firstPass;
}

} // namespace

Simulation::Simulation()
{
    Engine& engine = Engine::Current();
    engine.On(Phase::BeforeSteps).Add(this, &Simulation::BeginSteps);
    engine.On(Phase::Simulate).Add(this, &Simulation::Step);
    engine.On(Phase::Interpolate).Add(this, &Simulation::EndSteps);
}

void Simulation::Synchronize()
{
    // Refreshing a body can make others stale: those below it.
    for (std::size_t i = 0; i < _staleMovers.size(); ++i) {
        _staleMovers[i]->stale = false;
        _staleMovers[i]->Refresh();
    }
    _staleMovers.clear();

    for (Proxy* proxy : _staleProxies) {
        proxy->stale = false;
        proxy->Refresh();
    }
    _staleProxies.clear();
}

void Simulation::Add(Mover& mover)
{
    mover.serial = NewSerial();
    _movers.emplace(mover.serial, &mover);
}

void Simulation::MarkStale(Mover& mover)
{
    if (!std::exchange(mover.stale, true))
        _staleMovers.push_back(&mover);
}

void Simulation::Wake(Mover& mover)
{
    mover.awake = true;
    _awake.push_back(&mover);
}

void Simulation::Forget(Mover& mover)
{
    _movers.erase(mover.serial);
    if (std::exchange(mover.awake, false))
        std::erase(_awake, &mover);
    if (std::exchange(mover.stale, false))
        std::erase(_staleMovers, &mover);
}

void Simulation::MarkStale(Proxy& proxy)
{
    if (!std::exchange(proxy.stale, true))
        _staleProxies.push_back(&proxy);
}

void Simulation::NoteMove(Proxy& proxy)
{
    _space.Cover(proxy, proxy.shape->Extent(), VelocityOf(proxy) * Time::Step());
    if (!std::exchange(proxy.moved, true))
        _moved.push_back(&proxy);
}

void Simulation::WakeAround(const Proxy& proxy)
{
    for (const auto [pair, other] : proxy.solidPairs) {
        if (other->mover && !pair->contacts.empty())
            other->mover->Wake();
    }
    for (const Proxy* other : _space.Near(proxy.shape->Extent())) {
        if (IsDynamic(*other) && !other->isTrigger && Physics::LayersMeet(proxy.layer, other->layer))
            other->mover->Wake();
    }
}

void Simulation::Remove(Proxy& proxy)
{
    _space.Remove(proxy);
    if (std::exchange(proxy.moved, false))
        std::erase(_moved, &proxy);
}

void Simulation::Forget(Proxy& proxy)
{
    if (std::exchange(proxy.stale, false))
        std::erase(_staleProxies, &proxy);
}

void Simulation::BeginSteps()
{
    Synchronize();
    Show(1);
    _stepping = true;
}

void Simulation::Step()
{
    const float step = Time::Delta();
    ++_stepCount;
    _stepping = true;
    Synchronize();

    for (Mover* mover : _awake)
        mover->BeginStep(step);
    ResolveContacts(step);
    for (Mover* mover : _awake)
        mover->Advance(step);
    GuardSqueezed();
    Show(1);

    ReportContacts();
    ReportTriggers();
    PutToSleep(step);
    _reports.Send();
}

void Simulation::EndSteps()
{
    Synchronize();
    _stepping = false;
    Show(Time::StepFraction());
}

void Simulation::Show(float fraction)
{
    // A pose that is not a number throws out of the pass, which must not seem to go on.
    struct Pass {
        std::uint64_t& showing;
        ~Pass() { showing = 0; }
    } const pass{_showingPass = ++_showPasses};
    for (std::size_t i = 0; i < _awake.size(); ++i) {
        _awake[i]->Show(fraction);
        Synchronize();
    }
}

/// A body that a contact has thrown off its course may now be heading for something else, so it gets another pass.
void Simulation::ResolveContacts(float step)
{
    _examined.clear();
    _unsettled = _awake;
    for (int pass = 0; pass < kMaxPasses && !_unsettled.empty(); ++pass) {
        ++_passCount;
        for (Mover* mover : _unsettled)
            LookAhead(*mover, step);
        _space.UpdatePairs();

        _toSolve.clear();
        std::size_t links = 0;
        for (const Mover* mover : _unsettled) {
            for (const Proxy* proxy : mover->proxies)
                links += proxy->solidPairs.size();
        }
        if (links < _sharing.searches.least)
            ExamineInTurn(step);
        else
            ExamineAtOnce(step);
        _solver.Solve(_toSolve, step);

        _unsettled.clear();
        for (Mover* mover : _awake) {
            if (Distance(mover->velocity, mover->expectedVelocity) * step > kMargin)
                _unsettled.push_back(mover);
        }
    }
}

void Simulation::ExamineInTurn(float step)
{
    // The list grows by the bodies that are woken. A pair is examined from the side that comes first.
    for (std::size_t i = 0; i < _unsettled.size(); ++i) {
        for (Proxy* proxy : _unsettled[i]->proxies) {
            proxy->passedIn = _passCount;
            for (const auto [pair, other] : proxy->solidPairs) {
                if (other->passedIn == _passCount)
                    continue;
                Search search{.pair = pair};
                Examine(search, step);
                Settle(search);
            }
        }
    }
}

void Simulation::ExamineAtOnce(float step)
{
    // The same pairs in the same order: the searches change nothing but their own pairs, and what they lead to is
    // settled afterwards in their order. The bodies that that wakes join the list, and their pairs are searched next.
    for (std::size_t first = 0; first < _unsettled.size();) {
        const std::size_t end = _unsettled.size();
        _searches.clear();
        for (std::size_t i = first; i < end; ++i) {
            for (Proxy* proxy : _unsettled[i]->proxies) {
                proxy->passedIn = _passCount;
                for (const auto [pair, other] : proxy->solidPairs) {
                    if (other->passedIn != _passCount)
                        _searches.push_back({.pair = pair});
                }
            }
        }
        first = end;
        RunTests(_searches.size(), _sharing.searches, [&](std::size_t i) { Examine(_searches[i], step); });
        for (const Search& search : _searches)
            Settle(search);
    }
}

void Simulation::LookAhead(Mover& mover, float step)
{
    mover.expectedVelocity = mover.velocity;
    const Vec3 motion = mover.velocity * step;
    for (Proxy* proxy : mover.proxies) {
        if (!proxy->isTrigger)
            _space.Cover(*proxy, Grown(Swept(proxy->shape->Extent(), motion), kMargin + mover.RimSpeed() * step),
                         motion);
    }
}

void Simulation::Examine(Search& search, float step) const
{
    Pair& pair = *search.pair;
    search.a = pair.a;
    search.b = pair.b;
    search.leaned = pair.touching;
    search.firstPass = FindContacts(pair, step, _stepCount);
    search.meets = std::ranges::any_of(pair.contacts, [&](const Contact& contact) {
        return contact.distance + Dot(pair.velocity, contact.normal) * step < kTouch;
    });
    search.hasContacts = !pair.contacts.empty();
}

void Simulation::Settle(const Search& search)
{
    if (search.firstPass)
        _examined.push_back(search.pair);
    if ((search.meets || search.leaned) && (IsRestless(*search.a) || IsRestless(*search.b))) {
        for (const Proxy* proxy : {search.a, search.b}) {
            if (!IsDynamic(*proxy) || proxy->mover->awake)
                continue;
            proxy->mover->Wake();
            proxy->mover->expectedVelocity = kZero;
            _unsettled.push_back(proxy->mover);
        }
    }
    if (search.hasContacts && (IsAwakeAndDynamic(*search.a) || IsAwakeAndDynamic(*search.b)))
        _toSolve.push_back(search.pair);
}

void Simulation::GuardSqueezed()
{
    for (std::size_t i = 0; i < _examined.size(); ++i) {
        const Pair* pair = _examined[i];
        if (!pair->a->mover || !pair->b->mover || (pair->contacts.empty() && !pair->blow))
            continue;
        // A body in a pile has many such pairs, and once is enough.
        for (const Proxy* proxy : {pair->a, pair->b}) {
            if (IsAwakeAndDynamic(*proxy) && std::exchange(proxy->mover->guardedIn, _stepCount) != _stepCount)
                proxy->mover->KeepOutOfScenery();
        }
    }
}

void Simulation::ReportContacts()
{
    for (std::size_t i = 0; i < _examined.size(); ++i) {
        Pair* pair = _examined[i];
        const float reach = pair->touching ? kPart : kTouch;
        const bool touching = pair->blow || std::ranges::any_of(pair->contacts, [&](const Contact& contact) {
                                  return contact.impulse > 0 || contact.distance < reach;
                              });
        if (touching || pair->touching)
            _reports.Add(*pair, !touching ? Meeting::Exit : pair->touching ? Meeting::Stay : Meeting::Enter);
        pair->touching = touching;
    }
}

void Simulation::ReportTriggers()
{
    _space.UpdatePairs();
    ++_passCount;
    std::size_t links = 0;
    for (const Proxy* proxy : _moved)
        links += proxy->triggerPairs.size();
    if (links < _sharing.tests.least)
        TestTriggersInTurn();
    else
        TestTriggersAtOnce();
    _moved.clear();

    // The overlapped pairs lie all over memory, so each is asked for some reports ahead.
    const std::span overlaps = _space.Overlaps();
    for (std::size_t i = 0; i < overlaps.size(); ++i) {
        if (i + kOverlapsAhead < overlaps.size())
            PrefetchReported(*overlaps[i + kOverlapsAhead].second);
        _reports.Add(*overlaps[i].second, Meeting::Stay);
    }
}

void Simulation::TestTriggersInTurn()
{
    for (Proxy* proxy : _moved) {
        proxy->moved = false;
        proxy->passedIn = _passCount;
        const std::span links = proxy->triggerPairs;
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (i + kLinksAhead < links.size())
                Prefetch(*links[i + kLinksAhead].pair);
            const auto [pair, other] = links[i];
            if (other->passedIn == _passCount)
                continue;
            const bool overlapping = pair->a->shape->Overlaps(*pair->b->shape, pair->hint);
            if (overlapping == pair->touching)
                continue;
            _space.SetOverlapping(*pair, overlapping);
            _reports.Add(*pair, overlapping ? Meeting::Enter : Meeting::Exit);
        }
        _space.DropStalePairs(*proxy, _passCount);
    }
}

void Simulation::TestTriggersAtOnce()
{
    // The same pairs as in turn, in the same order: dropping a collider's stale pairs drops none of those that are
    // still to be tested, and the tests change nothing but their own pairs. So they may run at once, and what they
    // found is reported afterwards in their order.
    const std::uint64_t testedIn = _passCount;
    _overlapTests.clear();
    _testsEnd.clear();
    for (Proxy* proxy : _moved) {
        proxy->passedIn = testedIn;
        for (const auto [pair, other] : proxy->triggerPairs) {
            if (other->passedIn != testedIn)
                _overlapTests.push_back({pair});
        }
        _testsEnd.push_back(_overlapTests.size());
    }
    RunTests(_overlapTests.size(), _sharing.tests, [&](std::size_t i) {
        if (i + kLinksAhead < _overlapTests.size())
            Prefetch(*_overlapTests[i + kLinksAhead].pair);
        OverlapTest& test = _overlapTests[i];
        const Pair& pair = *test.pair;
        test.overlapping = pair.a->shape->Overlaps(*pair.b->shape, test.pair->hint);
        test.changed = test.overlapping != pair.touching;
    });

    // Stale pairs are dropped collider by collider, as they are in turn.
    ++_passCount;
    const OverlapTest* test = _overlapTests.data();
    for (std::size_t i = 0; i < _moved.size(); ++i) {
        Proxy& proxy = *_moved[i];
        proxy.moved = false;
        proxy.passedIn = _passCount;
        for (const OverlapTest* end = _overlapTests.data() + _testsEnd[i]; test != end; ++test) {
            if (!test->changed)
                continue;
            _space.SetOverlapping(*test->pair, test->overlapping);
            _reports.Add(*test->pair, test->overlapping ? Meeting::Enter : Meeting::Exit);
        }
        _space.DropStalePairs(proxy, _passCount);
    }
}

void Simulation::PutToSleep(float step)
{
    std::erase_if(_awake, [&](Mover* mover) {
        mover->awake = !mover->TryToSleep(step);
        return !mover->awake;
    });
}

} // namespace brumvex::physics
