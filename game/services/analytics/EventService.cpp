/*
 * Appends events as lines of JSON to files in the engine's data folder. All four services are such
 * files, and they share two paths in pairs, so the channel written into a line is what tells the
 * writers apart. A send opens the file for that one line and closes it again, which lets both
 * writers of a pair take turns on it.
 */
#include "game/services/analytics/EventService.h"

#include "engine/base/DateTime.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Json.h"

#include <fstream>

namespace brumvex {
namespace {

struct EventLine {
    std::string time;
    std::string channel;
    std::string event;
    EventValues values;

    FIELDS(EventLine, time, channel, event, values)
};

std::unique_ptr<EventService> InDataFolder(const char* file, const char* channel)
{
    return std::make_unique<EventFile>(Engine::Current().Options().dataFolder / file, channel);
}

} // namespace

EventFile::EventFile(std::filesystem::path file, std::string channel, std::uintmax_t maxBytes)
    : _file(std::move(file)), _channel(std::move(channel)), _maxBytes(maxBytes)
{}

void EventFile::Start(const std::string&, const EventValues& about)
{
    Send("session_start", about);
}

void EventFile::Send(const std::string& name, const EventValues& values)
{
    const std::string line = ToJson(EventLine{Clock::UtcNow().ToText(), _channel, name, values}) + '\n';

    std::error_code failure;
    // A file that does not exist yet makes this fail, which must not stop the write, so the else
    // branch clears the failure. A failed rename does stop it. With the default limit of 262144
    // bytes, a file of 262100 and a line of 45 make 262145, so the file is renamed first and the
    // line begins a new one.
    const std::uintmax_t size = std::filesystem::file_size(_file, failure);
    if (!failure && size + line.size() > _maxBytes)
        std::filesystem::rename(_file, _file.string() + ".old", failure);
    else
        failure.clear();

    const bool written = !failure && std::ofstream(_file, std::ios::app) << line << std::flush;
    // `exchange` raises the flag at the first failure, so a file that stays unwritable is reported
    // once per object and not for each event.
    if (!written && !std::exchange(_warned, true))
        LogWarning("Cannot write to {}", _file.string());
}

EventServices::EventServices()
    : categoryEvents(InDataFolder("analytics.jsonl", "category")),
      namedEvents(InDataFolder("analytics.jsonl", "named")), attribution(InDataFolder("attribution.jsonl", "first")),
      secondAttribution(InDataFolder("attribution.jsonl", "second"))
{}

EventServices& EventServices::Instance()
{
    return Service<EventServices>();
}

} // namespace brumvex
