#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace brumvex {

class Tracked;

/// Tells whether a `Tracked` still exists, also after it has gone. For the main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : _cell(other._cell) { Hold(); }
    Lifeline(Lifeline&& other) noexcept : _cell(std::exchange(other._cell, nullptr)) {}
    ~Lifeline() { Release(); }
    Lifeline& operator=(Lifeline other) noexcept
    {
        std::swap(_cell, other._cell);
        return *this;
    }

    /// Null once it has gone.
    Tracked* Target() const { return _cell ? _cell->target : nullptr; }
    /// Equal for all lifelines of one target, alive or gone; null for an empty one.
    const void* Identity() const { return _cell; }

private:
    friend class Tracked;

    struct Cell {
        Tracked* target;
        int holders;
    };

    void Hold() const
    {
        if (_cell)
            ++_cell->holders;
    }
    void Release();

    Cell* _cell = nullptr;
};

/// Base of whatever a `Ref` can point at or a subscription can belong to: objects, components, and plain classes that
/// want the same safety. A copy is a new thing with a life of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    const Lifeline& Life() const { return _life; }
    bool IsGone() const { return !_life.Target(); }

protected:
    /// From now on references test false, although the memory may stay a while.
    void MarkGone() { _life._cell->target = nullptr; }

private:
    Lifeline _life;
};

[[noreturn]] void ThrowEmptyRef(const char* function, bool wasSet);

/// A reference that tests false once its target is gone. Using it then throws an `Error`, never crashes.
/// T may be incomplete, and may be an interface that the target implements beside `Tracked`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(LifeOf(target)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(static_cast<T*>(&target))
    {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life())
    {}

    /// Null when empty or gone.
    T* Get() const { return _life.Target() ? _target : nullptr; }
    explicit operator bool() const { return _life.Target() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!_life.Target())
            ThrowEmptyRef(__PRETTY_FUNCTION__, _life.Identity() != nullptr);
        return _target;
    }

    /// The same target as another type; empty if it is none.
    template <class U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(_life.Target()));
    }

    const Lifeline& Life() const { return _life; }

    /// All empty and gone references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return _life.Target() == other.Life().Target();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static Lifeline LifeOf(T* target)
    {
        const Tracked* tracked = dynamic_cast<const Tracked*>(target);
        return tracked ? tracked->Life() : Lifeline();
    }

    T* _target = nullptr;
    Lifeline _life;
};

} // namespace brumvex
