#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SingletonMB.h"
#include "match/core/boosters/BuffConfig.h"

#include <map>

namespace game {

class GameBuffItem;

/// Floats the boosters that were bought beside the player's hole, and uses one when its bubble is tapped.
/// Only one runs at a time.
class BuffsController final : public engine::SingletonMB<BuffsController> {
public:
    /// After a booster has been used.
    engine::Signal<> OnBuffsUpdate;

    void Initialize(std::vector<BuffConfig> buffs);
    /// Uses the newest bubble of that kind, if there is one and no booster runs.
    void ApplyBuff(BuffType type);
    /// Of the bubbles that are left, newest first.
    std::vector<BuffType> GetBuffTypes() const;
    /// The one whose bubble is being eaten.
    BuffType ActiveBuff() const { return _activeBuff; }

private:
    struct PressedItem {
        float time = 0;
        engine::Ref<GameBuffItem> item;
    };

    void OnUpdate() override;

    engine::Routine Spawn(std::vector<BuffConfig> buffs);
    bool IsIdle() const;
    GameBuffItem* BubbleAt(engine::Vec2 pixel) const;
    void BuffActivate();

    std::vector<engine::Ref<GameBuffItem>> _enabledBuffs;
    /// By finger.
    std::map<int, PressedItem> _pressedItems;
    BuffType _activeBuff = BuffType::None;
    float _bonusEndTime = 0;
    bool _isInitialize = false;
};

} // namespace game
