/*
 * Keeps an event's list of subscriptions usable while a raise is walking it. Subscribing builds a
 * new list, whereas removing only marks entries as ended, which the walk checks before each call.
 * Ended entries and those of dead owners are dropped at the next `Subscribe`.
 */
#include "engine/base/Event.h"

namespace brumvex {

void EventBase::RemoveAll(const Tracked* owner)
{
    if (!_subscriptions || !owner)
        return;
    for (const auto& subscription : *_subscriptions)
        subscription->ended |= subscription->owner.Identity() == owner->Life().Identity();
}

void EventBase::Clear()
{
    if (!_subscriptions)
        return;
    // Dropping the list is not enough: a raise in progress holds its own pointer to it and would
    // still call the rest.
    for (const auto& subscription : *_subscriptions)
        subscription->ended = true;
    _subscriptions.reset();
}

bool EventBase::IsEmpty() const
{
    return !_subscriptions || std::ranges::none_of(*_subscriptions, &Subscription::IsCurrent);
}

void EventBase::Subscribe(std::shared_ptr<Subscription> subscription, const Tracked* owner, MethodKey method)
{
    if (owner)
        subscription->owner = owner->Life();
    subscription->method = method;

    auto renewed = std::make_shared<Subscriptions>();
    if (_subscriptions)
        std::ranges::copy_if(*_subscriptions, std::back_inserter(*renewed), &Subscription::IsCurrent);
    renewed->push_back(std::move(subscription));
    _subscriptions = std::move(renewed);
}

void EventBase::Unsubscribe(const Tracked* owner, MethodKey method)
{
    if (!_subscriptions || !owner)
        return;
    // Goes backwards, so the newest of several equal subscriptions ends first.
    for (const auto& subscription : *_subscriptions | std::views::reverse) {
        if (!subscription->ended && subscription->owner.Identity() == owner->Life().Identity() &&
            subscription->method == method) {
            subscription->ended = true;
            return;
        }
    }
}

} // namespace brumvex
