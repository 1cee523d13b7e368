/*
 * Keeps the current engine's services in one slot per type and lists them in the order their
 * constructors finished. A service that another's constructor asks for is therefore listed first
 * and destroyed later.
 */
#include "engine/base/Services.h"

#include "engine/base/Log.h"

#include <atomic>

namespace brumvex {

Services::Services()
{
    if (_current)
        throw Error("An engine is already running");
    _current = this;
}

Services::~Services()
{
    // A destructor may still make a service, which then is the youngest.
    while (!_owned.empty()) {
        // Copied out and unlisted before the destroy call, which may make a service and so grow
        // both vectors.
        const Owned youngest = _owned.back();
        _owned.pop_back();
        youngest.destroy(std::exchange(_slots[youngest.slot], nullptr));
    }
    _current = nullptr;
}

std::size_t Services::NewSlot()
{
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void* Services::Create(std::size_t slot, void* (*make)(), void (*destroy)(void*))
{
    if (!_current)
        throw Error("A service was asked for while no engine runs");
    Services& services = *_current;
    if (std::ranges::count(services._underConstruction, slot))
        throw Error("A service was asked for by its own constructor");

    services._underConstruction.push_back(slot);
    void* service = nullptr;
    try {
        service = make();
    } catch (...) {
        services._underConstruction.pop_back();
        throw;
    }
    services._underConstruction.pop_back();

    // Stored only after make() returns, so a constructor that throws leaves nothing behind and the
    // next request tries again.
    services._slots.resize(std::max(services._slots.size(), slot + 1));
    services._slots[slot] = service;
    services._owned.push_back({slot, destroy});
    return service;
}

} // namespace brumvex
