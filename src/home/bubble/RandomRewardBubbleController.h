#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace game {

class FloatingRewardBubble;

/// Decides when the home offers the reward bubble: first at a game count, then again a number of games
/// after each pop. It hides the bubble whenever another screen takes the home's place.
class RandomRewardBubbleController final : public engine::Component {
public:
    /// 1 once the bubble has been offered.
    static constexpr std::string_view IsActiveKey = "RandomRewardBubbleIsActive";
    /// The game count at the last pop.
    static constexpr std::string_view LastAppearLevelKey = "RandomRewardBubbleLastAppearLevel";

    static inline engine::Ref<RandomRewardBubbleController> Instance;

    explicit RandomRewardBubbleController(FloatingRewardBubble& bubble) : _bubble(bubble) {}

    void Initialize(int firstTimeAppearLevel, int appearLevelInterval);
    void Hide();
    void TryShow(int level);
    /// Due at this game count. The first time it is, that is saved.
    bool CanShow(int level);
    int GetValue() const;
    static bool IsActive();
    static int LastAppearLevel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameStateChange();
    void OnBubblePopped();

    engine::Ref<FloatingRewardBubble> _bubble;
    int _firstTimeAppearLevel = 0;
    int _appearLevelInterval = 0;
    bool _listening = false;
};

} // namespace game
