#pragma once

#include "game/core/toolkit/Singletons.h"

#include <string>

namespace brumvex {

/// Reports every item that enters the inventory.
class AnalyticsHandler : public DontDestroyOnLoadInstance<AnalyticsHandler> {
    void OnCreate() override;
};

/// Lets a button or an animator send a named event: `onClick: Event(shop_click)`.
class FA_eventsSell : public Component {
public:
    METHODS(FA_eventsSell, Event)

    void Event(const std::string& eventName);
};

} // namespace brumvex
