#pragma once

#include "engine/scene/SingletonMB.h"
#include "engine/storage/Reflection.h"
#include "foundation/config/TriggerBase.h"

namespace game {

/// Decides whether an occasional offer may fire now. Each class of rule has a history of its own, saved under
/// that class's name; the manager holds nothing itself.
class TriggerManager : public engine::SingletonMB<TriggerManager> {
public:
    /// Records nothing. A refusal by a rate or a cap is logged as an error.
    template <std::derived_from<TriggerBase> Rule>
    static bool ShouldTrigger(const Rule& rule, int score) {
        return ShouldTrigger(engine::NAME_OF<Rule>, rule, score);
    }

    /// Records one firing.
    template <std::derived_from<TriggerBase> Rule>
    static void TriggerEvent(const Rule&) {
        RecordFiring(engine::NAME_OF<Rule>);
    }

private:
    static bool ShouldTrigger(std::string_view key, const TriggerBase& rule, int score);
    static void RecordFiring(std::string_view key);
};

} // namespace game
