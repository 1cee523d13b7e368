#include "engine/physics/simulation/Workers.h"

namespace brumvex::physics {
namespace {

/// The batches of one step follow each other closely, too closely for a thread that has gone to sleep.
constexpr int kSpins = 200;
// The batch's number, how many stretches it has and the next one to take share one word.
constexpr int kBits = 16;
constexpr std::uint64_t kMostStretches = (1 << kBits) - 1;
constexpr std::uint64_t kNext = kMostStretches;
constexpr std::uint64_t kBatch = ~std::uint64_t(0) << (2 * kBits);

std::uint64_t StretchesOf(std::uint64_t word)
{
    return (word >> kBits) & kMostStretches;
}

void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

Workers::~Workers()
{
    for (std::jthread& thread : _threads)
        thread.request_stop();
    Publish(++_batches << (2 * kBits));
    _threads.clear(); // Joins them while what they read still stands
}

void Workers::Share(std::size_t count, Job job, const void* context)
{
    const std::size_t stretches = (count + kStretch - 1) / kStretch;
    if (_helpers == 0 || stretches < 2 || stretches > kMostStretches) {
        job(context, 0, count, 0);
        return;
    }
    if (_threads.empty()) {
        for (int thread = 1; thread <= _helpers; ++thread)
            _threads.emplace_back([this, thread](const std::stop_token& stop) { Serve(stop, thread); });
    }

    // No helper reads these now: the last batch has no stretch left, and every helper that took one is done.
    _job = job;
    _context = context;
    _count = count;
    const std::uint64_t batch = ++_batches << (2 * kBits);
    Publish(batch | (stretches << kBits));
    Help(batch, 0);
    while (_busy.load() != 0)
        Pause();
}

void Workers::Publish(std::uint64_t batch)
{
    {
        const std::scoped_lock lock(_lock);
        _batch.store(batch);
    }
    _handedOut.notify_all();
}

void Workers::Help(std::uint64_t batch, int thread)
{
    // The job is read only once a stretch of this batch is taken: until then the caller may be writing the next.
    std::uint64_t now = _batch.load();
    while ((now & kBatch) == batch && (now & kNext) < StretchesOf(now)) {
        if (!_batch.compare_exchange_weak(now, now + 1))
            continue;
        const std::size_t first = std::size_t(now & kNext) * kStretch;
        _job(_context, first, std::min(first + kStretch, _count), thread);
        now = _batch.load();
    }
}

void Workers::Serve(const std::stop_token& stop, int thread)
{
    std::uint64_t seen = 0;
    while (true) {
        const auto isNew = [&] { return (_batch.load() & kBatch) != seen; };
        for (int spin = 0; spin < kSpins && !isNew(); ++spin)
            Pause();
        if (!isNew()) {
            std::unique_lock lock(_lock);
            _handedOut.wait(lock, isNew);
        }
        if (stop.stop_requested())
            return;

        // Counted before the batch is read, so that the caller waits for this thread if it takes a stretch.
        _busy.fetch_add(1);
        const std::uint64_t batch = _batch.load() & kBatch;
        seen = batch;
        Help(batch, thread);
        _busy.fetch_sub(1);
    }
}

} // namespace brumvex::physics
