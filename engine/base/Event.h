#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace brumvex {

/// The bookkeeping of `Event`, the same for every signature.
class EventBase {
public:
    /// Ends every subscription of one owner.
    void RemoveAll(const Tracked* owner);
    void Clear();
    bool IsEmpty() const;

protected:
    using MethodKey = std::array<unsigned char, 16>;

    struct Subscription {
        virtual ~Subscription() = default;
        bool IsCurrent() const { return !ended && (!owner.Identity() || owner.Target()); }

        Lifeline owner;
        MethodKey method{};
        bool ended = false;
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    template <class Method>
    static MethodKey KeyOf(Method method)
    {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }

    void Subscribe(std::shared_ptr<Subscription> subscription, const Tracked* owner, MethodKey method);
    void Unsubscribe(const Tracked* owner, MethodKey method);

    // Replaced, never changed, so that a raise can walk it while handlers subscribe, leave or destroy the event.
    std::shared_ptr<const Subscriptions> _subscriptions;
};

/// Calls its handlers at once, in the order they were added. A subscription ends with its owner. A handler added
/// during a raise waits for the next one, a removed one is not called any more, and one that throws stops no other.
///
///     car->died.Add(this, &Radar::Forget);
///     car->died.Add(this, [this](Car& car) { ... });
///     died.Raise(*this);
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    /// Without an owner the handler stays for as long as the event.
    void Add(const Tracked* owner, Handler handler)
    {
        Subscribe(std::make_shared<Typed>(std::move(handler)), owner, {});
    }

    /// The method takes the event's arguments, or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method)
    {
        const auto call = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>)
                (owner->*method)(std::forward<Args>(args)...);
            else
                (owner->*method)();
        };
        Subscribe(std::make_shared<Typed>(call), owner, KeyOf(method));
    }

    /// Takes away one copy; harmless if there is none.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Tracked* owner, Method method)
    {
        Unsubscribe(owner, KeyOf(method));
    }

    void Raise(Args... args) const
    {
        const auto subscriptions = _subscriptions;
        if (!subscriptions)
            return;
        for (const auto& subscription : *subscriptions) {
            if (subscription->IsCurrent())
                Guarded([&] { static_cast<Typed&>(*subscription).handler(args...); });
        }
    }

private:
    struct Typed : Subscription {
        explicit Typed(Handler call) : handler(std::move(call)) {}
        Handler handler;
    };
};

/// Something to call later.
using Action = std::function<void()>;

/// Calls a copy, so the action may replace the field that holds it.
inline void CallIfSet(Action action)
{
    if (action)
        action();
}

/// Wraps a callback so that it does nothing once `owner` is gone. For callbacks that may outlive their caller.
template <class Callback>
auto WhileAlive(const Tracked* owner, Callback callback)
{
    return [life = owner->Life(), callback = std::move(callback)](auto&&... args) mutable {
        if (life.Target())
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace brumvex
