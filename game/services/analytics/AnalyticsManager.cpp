/*
 * Turns game events into the texts that the two analytics channels take. The category overloads of
 * `LogEvent` narrow from enums to strings, and the last one sends; filters for the tutorial sit
 * only in the first. `LogEventFA` cleans its texts and sends them on the named channel. The
 * `TryLog...` functions put a memory in the player's progress in front of these two.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include "engine/base/Strings.h"
#include "game/core/Game.h"
#include "game/core/Version.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/progress/AnaliticsSection.h"
#include "game/progress/GameSection.h"
#include "game/services/ServiceSettings.h"
#include "game/services/analytics/EventService.h"

namespace brumvex::AnalyticsManager {

void StartSession()
{
    // Version 1.4 with the constant 27 is sent as "1.4(27)".
    const std::string version = fmt::format("{}({})", ApplicationVersion(), GameConstants::Instance().version);
    EventServices::Instance().categoryEvents->Start(ServiceSettings::Instance().analyticsKey, {{"version", version}});
}

void LogEvent(EventCategoty category, EventAction action, std::string_view label, int val)
{
    // The check needs the enum; an action passed as text skips it and is sent even after a skipped
    // tutorial.
    const bool isTutorialStep = action == EventAction::tutorial_flow_new || action == EventAction::tutorial_flow ||
                                action == EventAction::tutorial_new;
    if (isTutorialStep && Progress::game().isSkippedTutorial)
        return;

    const bool isStory = category == EventCategoty::tutorial_flow_new || category == EventCategoty::tutorial_flow ||
                         category == EventCategoty::cinematics;
    // Shows the step on screen as well, in sessions where the game allows it; the event is sent
    // either way.
    if (isStory && Game::Instance().isCanShowTutorialLogs)
        GameFuncs::ShowMessage(fmt::format("{} - {}", EnumName(action), label));
    LogEvent(category, EnumName(action), label, val);
}

void LogEvent(EventCategoty category, std::string_view action, std::string_view label, int val)
{
    LogEvent(EnumName(category), action, label, val);
}

void LogEvent(std::string_view category, std::string_view action, std::string_view label, int)
{
    // The service reserves these four names.
    constexpr std::string_view kJoined[] = {"classic_retention", "rolling_retention", "daily_bonus", "monster_saved"};
    // Only a whole match is changed: "daily_bonus" becomes "dailybonus", while "daily_bonus_2"
    // would stay as it is.
    const std::string name = IndexOf(kJoined, action) >= 0 ? ReplaceAll(action, "_", "") : std::string(action);
    // The action is the key and the label its value, within the category's event.
    EventServices::Instance().categoryEvents->Send(std::string(category), {{name, std::string(label)}});
}

void LogEventFA(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue)
{
    const std::string event = ConvertToValidStrFA(eventName);
    const std::string name = ConvertToValidStrFA(parameterName);
    const std::string value = ConvertToValidStrFA(parameterValue);
    Log("Analytics LogEventFA => {} - {} - {}", event, name, value);

    // A value without a parameter name is dropped.
    const EventValues values = name.empty() ? EventValues() : EventValues{{name, value}};
    Guarded([&] { EventServices::Instance().namedEvents->Send(event, values); });
}

void LogControlsChange(int openedWith, int leftWith)
{
    constexpr std::string_view kLabels[] = {"brmv", "default", "joystick"};
    // The scheme is an index into the labels, so their order matters. Opened with 0 and left with
    // 2 reports "joystick"; 3 is past the end and reports nothing.
    if (leftWith == openedWith || leftWith < 0 || leftWith >= std::ssize(kLabels))
        return;
    const std::string_view label = kLabels[leftWith];
    LogEvent(EventCategoty::controls, EventAction::controls, label);
    LogEventFA("controls", "controls", label);
}

void TryLogEventIfUnique(EventCategoty category, EventAction action, std::string_view label)
{
    Progress::Analitics& sent = Progress::analitics();
    const std::string text(label);
    // Category, action and label count together: the same action with another label is a new
    // event.
    if (sent.IsSendedUniqueLog(category, action, text))
        return;
    sent.sendedUniqueLogs.push_back({category, action, text});
    LogEvent(category, action, label);
}

void TryLogEventIfUniqueFA(std::string_view eventName, std::string_view parametrName, std::string_view parametrValue)
{
    Progress::Analitics& sent = Progress::analitics();
    const std::string event(eventName), name(parametrName), value(parametrValue);
    // Compares and stores the texts as they were passed in; `LogEventFA` converts them only when
    // sending.
    if (sent.IsSendedUniqueLogFA(event, name, value))
        return;
    sent.sendedUniqueLogsFA.push_back({event, name, value});
    LogEventFA(event, name, value);
}

std::string ConvertToValidStrFA(std::string_view input)
{
    std::string text(input);
    std::ranges::replace_if(
        text, [](char letter) { return letter == '.' || letter == ',' || letter == ' '; }, '_');
    // The separators must be replaced first, since the prefix and the suffix are spelled with
    // underscores. "gems.big discount" becomes "gems_big_discount" and then "gems_big_dis".
    return ReplaceAll(ReplaceAll(text, "com_quorvel_", ""), "_discount", "_dis");
}

} // namespace brumvex::AnalyticsManager
