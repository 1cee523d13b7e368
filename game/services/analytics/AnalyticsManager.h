#pragma once

#include "engine/base/Enum.h"

#include <string>
#include <string_view>

namespace brumvex {

// The members' names are what is sent.
ENUM(EventCategoty, none, video, car_upgrade, equipment, cars_owned, result_level, result_boss, daily_bonus,
     cross_promotion, gdpr, lobby, prem_shop, level, missions, box_on_level, controls, testroom, tutorial_flow_new,
     revive, secret_places, stars, rocket_parts, weekly_missions, level_mission, tutorial_flow, cinematics = 100)
ENUM(EventAction, none, ads_watched, cars_owned, win, lose, daily_bonus, clicks, resources, cards, rewarded,
     interstitial, controls, boss1, boss2, testroom, tutorial_flow_new, boss3, revive, found, gdpr, stars, collected,
     weekly_missions, progression, tutorial_flow, skip_new, tutorial_skipped, tutorial_new)

/// Reports what the player does, on two channels: events by category, and named events ("FA").
namespace AnalyticsManager {

void StartSession();

// `val` is not sent.

/// Tutorial actions are dropped once the tutorial was skipped.
void LogEvent(EventCategoty category, EventAction action, std::string_view label, int val = -1);
void LogEvent(EventCategoty category, std::string_view action, std::string_view label, int val = -1);
void LogEvent(std::string_view category, std::string_view action, std::string_view label, int val = -1);
/// Without a parameter name the bare event is sent.
void LogEventFA(std::string_view eventName, std::string_view parameterName = {}, std::string_view parameterValue = {});

/// Reports the control scheme (0 to 2) that the settings were left with, on both channels; nothing when it is the
/// one they were opened with, or an unknown one.
void LogControlsChange(int openedWith, int leftWith);

// Once for each player; the progress remembers them.
void TryLogEventIfUnique(EventCategoty category, EventAction action, std::string_view label);
void TryLogEventIfUniqueFA(std::string_view eventName, std::string_view parametrName = {},
                           std::string_view parametrValue = {});

/// The form in which named events take their texts.
std::string ConvertToValidStrFA(std::string_view input);

} // namespace AnalyticsManager

} // namespace brumvex
