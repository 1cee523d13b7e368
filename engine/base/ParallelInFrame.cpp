#include "engine/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <sched.h>

namespace brumvex {
namespace {

/// Two to six were all about as quick on the hunt's loops, and each worker more costs its waking and more misses.
constexpr unsigned kMostWorkers = 3;

/// Spins of a caller that waits for the last pieces, before it gives way to other threads.
constexpr int kSpinsBeforeYielding = 2000;

using Body = std::function<void(std::size_t, std::size_t)>;

/// The cores this process may run on, which a launcher may have narrowed down from all that the machine has.
unsigned CoresAllowed()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return unsigned(std::max(CPU_COUNT(&cores), 1));
    return std::max(std::thread::hardware_concurrency(), 1u);
}

/// The workers of the frame's loops. Each sleeps on the count of loops handed out until it changes, works through
/// the loop's pieces beside the caller, and sleeps again: the frame's big loops come hundreds of microseconds apart,
/// and spinning through that gap cost more processor time than it saved wall time.
class Team {
public:
    /// Started on first use, so that a game whose loops all stay in turn starts no thread.
    static Team& Shared()
    {
        // On a single core the workers could only take turns with the caller.
        static Team team(std::min(kMostWorkers, CoresAllowed() - 1));
        return team;
    }

    explicit Team(unsigned workers)
    {
        for (unsigned i = 0; i < workers; ++i)
            _workers.emplace_back([this] { Serve(); });
    }

    ~Team()
    {
        _stopping.store(true);
        _loops.fetch_add(1);
        _loops.notify_all();
        for (std::thread& worker : _workers)
            worker.join();
    }

    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    /// False, having done nothing, if the team is already sharing a loop.
    bool Run(std::size_t count, std::size_t grain, const Body& body)
    {
        if (_workers.empty() || _sharing.test_and_set(std::memory_order_acquire))
            return false;
        const Done done{_sharing};
        _body = &body;
        _count = count;
        _grain = grain;
        _failure = nullptr;
        _next.store(0, std::memory_order_relaxed);
        _open.store(true);
        _loops.fetch_add(1);
        if (_sleeping.load() > 0)
            _loops.notify_all();
        Work();

        // No worker may still be reading the caller's body once this returns: one that joins after the loop is
        // closed sees it closed, and one that joined before is waited for.
        _open.store(false);
        for (int spins = 0; _inside.load() != 0; ++spins)
            Pause(spins);
        if (_failure)
            std::rethrow_exception(_failure);
        return true;
    }

private:
    /// Lets the next caller share its loop, however this one ends.
    struct Done {
        std::atomic_flag& sharing;
        ~Done() { sharing.clear(std::memory_order_release); }
    };

    static void Pause(int spins)
    {
        if (spins < kSpinsBeforeYielding)
            __builtin_ia32_pause();
        else
            std::this_thread::yield();
    }

    void Work()
    {
        for (;;) {
            const std::size_t begin = _next.fetch_add(_grain, std::memory_order_relaxed);
            if (begin >= _count)
                return;
            try {
                (*_body)(begin, std::min(begin + _grain, _count));
            } catch (...) {
                // The rest of the loop is given up; the caller throws the first failure once all have stopped.
                _next.store(_count, std::memory_order_relaxed);
                const std::scoped_lock lock(_failing);
                if (!_failure)
                    _failure = std::current_exception();
            }
        }
    }

    void Serve()
    {
        // Counted from the team's making, so that a worker that starts late still sees the loops and the end that
        // came before it.
        std::uint32_t seen = 0;
        for (;;) {
            if (_loops.load() == seen) {
                _sleeping.fetch_add(1);
                _loops.wait(seen);
                _sleeping.fetch_sub(1);
            }
            seen = _loops.load();
            if (_stopping.load())
                return;
            _inside.fetch_add(1);
            if (_open.load())
                Work();
            _inside.fetch_sub(1);
        }
    }

    std::vector<std::thread> _workers;
    std::atomic_flag _sharing; ///< Set by the thread whose loop is being shared
    std::atomic<std::uint32_t> _loops{0};
    std::atomic<int> _sleeping{0};
    std::atomic<int> _inside{0}; ///< Workers that may be reading the loop
    std::atomic<bool> _open{false};
    std::atomic<bool> _stopping{false};
    std::atomic<std::size_t> _next{0};

    // The loop being shared; written only while it is closed and no worker is inside.
    const Body* _body = nullptr;
    std::size_t _count = 0;
    std::size_t _grain = 1;
    std::mutex _failing;
    std::exception_ptr _failure;
};

} // namespace

void ParallelForInFrame(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body)
{
    grain = std::max<std::size_t>(grain, 1);
    if (count <= grain) {
        body(0, count);
        return;
    }
    if (Team::Shared().Run(count, grain, body))
        return;
    for (std::size_t begin = 0; begin < count; begin += grain)
        body(begin, std::min(begin + grain, count));
}

} // namespace brumvex
