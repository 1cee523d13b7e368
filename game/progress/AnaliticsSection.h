/*
 * Holds two lists of records, one for each form of event, and answers whether an equal record is
 * already there. Neither question adds a record, so a sender has to append one itself for the next
 * question to find it.
 */
#pragma once

#include "engine/content/Fields.h"
#include "game/progress/Progress.h"
#include "game/services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace brumvex {

/// The events that go out only once for each save, and have.
struct Progress::Analitics {
    struct UniqueLog {
        EventCategoty category{};
        EventAction action{};
        std::string log;

        FIELDS(UniqueLog, category, action, log)

        bool operator==(const UniqueLog&) const = default;
    };

    struct UniqueLogFA {
        std::string eventName;
        std::string parametrName;
        std::string parametrValue;

        FIELDS(UniqueLogFA, eventName, parametrName, parametrValue)

        bool operator==(const UniqueLogFA&) const = default;
    };

    std::vector<UniqueLog> sendedUniqueLogs;
    std::vector<UniqueLogFA> sendedUniqueLogsFA;

    FIELDS(Analitics, sendedUniqueLogs, sendedUniqueLogsFA)

    bool IsSendedUniqueLog(EventCategoty category, EventAction eventAction, const std::string& log) const
    {
        // The defaulted `==` compares category, action and text together, so the same text under
        // another action counts as not sent.
        return std::ranges::count(sendedUniqueLogs, UniqueLog{category, eventAction, log}) > 0;
    }

    bool IsSendedUniqueLogFA(const std::string& eventName, const std::string& parametrName,
                             const std::string& parametrValue) const
    {
        // A known event name with a new parameter value is a different record.
        return std::ranges::count(sendedUniqueLogsFA, UniqueLogFA{eventName, parametrName, parametrValue}) > 0;
    }
};

} // namespace brumvex
