#pragma once

#include "game/services/analytics/EventService.h"

#include <vector>

namespace brumvex {

/// Takes the place of one of the event services, and keeps what it is sent as "name key=value".
class SentEvents : public EventService {
public:
    static std::vector<std::string>& Replace(std::unique_ptr<EventService> EventServices::*service)
    {
        auto& slot = EventServices::Instance().*service = std::make_unique<SentEvents>();
        return static_cast<SentEvents&>(*slot)._lines;
    }

    void Start(const std::string&, const EventValues&) override {}
    void Send(const std::string& name, const EventValues& values) override
    {
        std::string& line = _lines.emplace_back(name);
        for (const auto& [key, value] : values)
            line += " " + key + "=" + value;
    }

private:
    std::vector<std::string> _lines;
};

} // namespace brumvex
