#pragma once

#include "foundation/persistence/AbstractPersistenceController.h"

#include <cstdint>

namespace game {

/// What the second version of the special-map offer keeps: when the last offer started, and how far it has
/// gone through its list of worlds.
class RVForSpecialMapV2PersistenceController final : public AbstractPersistenceController {
public:
    /// Never started.
    static constexpr std::int64_t NEVER = -1;
    /// Over before its time.
    static constexpr std::int64_t CLEARED = 0;

    std::string_view KeyPrefix() const override { return "RvForSpecialMapV2"; }

    /// In Unix seconds.
    std::int64_t LastOfferStartTimestamp() const { return GetLong("LastOfferStartTime", NEVER); }
    void SetLastOfferStartTimestamp(std::int64_t seconds) { SetLong("LastOfferStartTime", seconds); }
    /// Taken modulo the length of the list.
    int CurrentMapIndex() const { return GetInt("LastMapIndex", 0); }
    void SetCurrentMapIndex(int index) { SetInt("LastMapIndex", index); }
};

} // namespace game
