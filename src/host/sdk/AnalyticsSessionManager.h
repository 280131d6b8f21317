#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

namespace game {

/// Counts sessions: one for each launch, and one for each return after a long time away.
class AnalyticsSessionManager : public engine::Tracked {
public:
    static constexpr std::string_view SESSION_COUNT_KEY = "KAVRIN_ANALYTICS_SESSION_COUNT";

    AnalyticsSessionManager();

    /// From 1.
    static int SessionCount();

private:
    void OnFocusChanged(bool focused);

    std::optional<engine::DateTime> _awaySince;
};

} // namespace game
