#pragma once

#include "foundation/config/MatchConfigs.h"
#include "match/flow/breaks/HalfTimeBreak.h"

namespace game {

class HalfTimeSpinPrize;

/// The half-time break with a reel, which stops on a prize drawn beforehand. Nothing can be tapped until that
/// prize is paid.
class HalfTimeSpinScreen final : public HalfTimeBreak {
public:
    /// The reel's own table; the remote one only says in which matches it shows.
    HalfTimeSpinConfig Config;

    /// Whether this match's break is the reel.
    bool IsChosen() const;

private:
    void Open(engine::SceneObject& page) override;
    void OnDisable() override;
    void OnLateUpdate() override { MoveOthers(); }

    /// The index of each prize that can be won, as many times as its weight.
    std::vector<int> Lots() const;
    engine::SceneObject& AddReel(engine::SceneObject& page);
    void SetupPrizes();
    engine::Routine Play(engine::Ref<engine::SceneObject> page);
    engine::Routine Spin();
    void AddOffer(engine::SceneObject& page);
    /// Shrinks the slots as they leave the middle.
    void MoveOthers();

    engine::Ref<ui::Rect> _reel;
    std::vector<engine::Ref<HalfTimeSpinPrize>> _prizes;
    /// Units a second.
    float _speed = 0;
    /// The lap under way is the last at full speed.
    bool _trigger = false;
};

} // namespace game
