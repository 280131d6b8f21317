#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>

namespace game {

/// When and how often one trigger rule has fired. Dates are local; sessions count launches, levels count
/// games.
struct TriggerData {
    engine::DateTime lastDate;
    int lastSession = -1;
    int lastLevel = -1;
    std::optional<std::string> lastMap;
    /// The start of the day that `triggersPerDay` counts for; likewise the two pairs below.
    engine::DateTime previousDay;
    int triggersPerDay = -1;
    int previousSession = -1;
    int triggersPerSession = -1;
    int previousGame = -1;
    int triggersPerGame = -1;

    bool operator==(const TriggerData&) const = default;
};

} // namespace game
