#pragma once

#include "foundation/persistence/AbstractPersistenceController.h"

#include <cstdint>
#include <string>

namespace game {

/// What a seasonal event keeps, under its own prefix. The setters write without saving the store: whoever
/// changes the state saves it once it is whole. The home's controller and the match's each keep one of these
/// over the same keys.
class SeasonalEventPersistenceController : public AbstractPersistenceController {
public:
    /// Never started.
    static constexpr std::int64_t NEVER = -1;

    /// In Unix seconds.
    std::int64_t StartTimestamp() const { return GetLong("StartTimestamp", NEVER); }
    void SetStartTimestamp(std::int64_t seconds) { SetLong("StartTimestamp", seconds); }
    bool IntroductionPromptDone() const { return GetBool("IntroductionPromptDone"); }
    void SetIntroductionPromptDone(bool done) { SetBool("IntroductionPromptDone", done); }
    /// Collectibles applied to the milestones.
    int CollectibleCount() const { return GetInt("CollectibleCount"); }
    void SetCollectibleCount(int count) { SetInt("CollectibleCount", count); }
    /// Taken in matches, and not yet applied.
    int PendingCollectibles() const { return GetInt("PendingCollectibles"); }
    void SetPendingCollectibles(int count) { SetInt("PendingCollectibles", count); }
    bool IsEventFinished() const { return GetBool("IsEventFinished"); }
    void SetIsEventFinished(bool finished) { SetBool("IsEventFinished", finished); }
    bool DebugForceStart() const { return GetBool("DebugForceStart"); }
    void SetDebugForceStart(bool force) { SetBool("DebugForceStart", force); }

    /// Only its presence counts. Written when the star road does not own the event's characters.
    static std::string SkinUnlockedKey(int skinIndex) { return "skin_unlocked_" + std::to_string(skinIndex); }
    /// No underscore before the index: saves already hold it so.
    static std::string SkinAtRankKey(int skinIndex) { return "skin_at_rank" + std::to_string(skinIndex); }
};

class SeasonalEventChristmasPersistenceController final : public SeasonalEventPersistenceController {
public:
    std::string_view KeyPrefix() const override { return "SeasonalEventChristmas"; }
};

} // namespace game
