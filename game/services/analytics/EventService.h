#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace brumvex {

using EventValues = std::map<std::string, std::string>;

/// An outside service that takes named events: analytics or attribution.
class EventService {
public:
    virtual ~EventService() = default;

    /// What the service has to say by itself, such as where an installation came from.
    Event<const std::string&> noticed;

    virtual void Start(const std::string& key, const EventValues& about) = 0;
    virtual void Send(const std::string& name, const EventValues& values) = 0;
};

/// Keeps the events on this machine, as one line of JSON each. A file that is full replaces the one before it, whose
/// name ends in ".old".
class EventFile : public EventService {
public:
    EventFile(std::filesystem::path file, std::string channel, std::uintmax_t maxBytes = 256 * 1024);

    void Start(const std::string& key, const EventValues& about) override;
    void Send(const std::string& name, const EventValues& values) override;

private:
    std::filesystem::path _file;
    std::string _channel; ///< Tells the services apart that share a file
    std::uintmax_t _maxBytes;
    bool _warned = false;
};

/// The four services that the game reports to. They start out as files in the data folder.
struct EventServices {
    EventServices();
    static EventServices& Instance();

    std::unique_ptr<EventService> categoryEvents;
    std::unique_ptr<EventService> namedEvents;
    std::unique_ptr<EventService> attribution;
    std::unique_ptr<EventService> secondAttribution;
};

} // namespace brumvex
