#pragma once

#include <cstddef>
#include <thread>
#include <vector>

namespace brumvex {

/// Owns what would otherwise be global. The running engine has one, so a new engine inherits nothing.
class Services {
public:
    /// Becomes the current one; only one may exist at a time.
    Services();
    /// Destroys the services, the youngest first.
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Null when no engine runs.
    static Services* Current() { return _current; }
    bool IsOwnThread() const { return std::this_thread::get_id() == _thread; }

    static std::size_t NewSlot();
    static void* Find(std::size_t slot)
    {
        return _current && slot < _current->_slots.size() ? _current->_slots[slot] : nullptr;
    }
    static void* Create(std::size_t slot, void* (*make)(), void (*destroy)(void*));

    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NewSlot();
        return slot;
    }

private:
    struct Owned {
        std::size_t slot;
        void (*destroy)(void*);
    };

    static inline Services* _current = nullptr;
    std::vector<void*> _slots;
    std::vector<Owned> _owned;
    std::vector<std::size_t> _underConstruction;
    std::thread::id _thread = std::this_thread::get_id();
};

/// The running engine's one T, made on first use and destroyed with the engine, after all objects.
template <class T>
T& Service()
{
    const std::size_t slot = Services::SlotOf<T>();
    void* service = Services::Find(slot);
    if (!service) {
        service = Services::Create(
            slot, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
    }
    return *static_cast<T*>(service);
}

/// Null unless it has been made.
template <class T>
T* ExistingService()
{
    return static_cast<T*>(Services::Find(Services::SlotOf<T>()));
}

} // namespace brumvex
