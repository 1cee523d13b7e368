#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace brumvex::physics {

/// A few threads that help the thread that hands out a batch of independent jobs. The batch is cut into stretches of a
/// fixed length, which the threads take in turn; the caller takes them too, so a helper that is slow to wake costs
/// nothing. The helpers start with the first batch and stop with their owner; between batches they wait a little, then
/// sleep.
class Workers {
public:
    /// Called with a stretch [first, last) of the batch and the number of the thread that runs it (0 is the caller's).
    using Job = void (*)(const void* context, std::size_t first, std::size_t last, int thread);
    static constexpr std::size_t kStretch = 8;

    explicit Workers(int helpers) : _helpers(helpers) {}
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// With the caller's.
    int Threads() const { return _helpers + 1; }
    /// Returns when every stretch is done.
    void Share(std::size_t count, Job job, const void* context);
    template <class Run>
    void Share(std::size_t count, const Run& run)
    {
        Share(
            count,
            [](const void* context, std::size_t first, std::size_t last, int thread) {
                (*static_cast<const Run*>(context))(first, last, thread);
            },
            &run);
    }

private:
    void Publish(std::uint64_t batch);
    /// Takes stretches of the batch while it has any.
    void Help(std::uint64_t batch, int thread);
    void Serve(const std::stop_token& stop, int thread);

    int _helpers;
    std::vector<std::jthread> _threads;
    Job _job = nullptr;
    const void* _context = nullptr;
    std::size_t _count = 0;
    /// The batch's number above, the next stretch to take below.
    std::atomic<std::uint64_t> _batch = 0;
    std::atomic<int> _busy = 0; ///< Helpers that may be taking or running a stretch
    std::mutex _lock;           ///< For sleeping only
    std::condition_variable _handedOut;
    std::uint64_t _batches = 0;
};

} // namespace brumvex::physics
