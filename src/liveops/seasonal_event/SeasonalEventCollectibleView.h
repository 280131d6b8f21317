#pragma once

#include "engine/render/paint/Sprite.h"
#include "liveops/common/CollectibleView.h"
#include "match/core/objects/FallingObject.h"

namespace game {

/// A candy cane of the seasonal event, hovering over the map on a red and white pad. Any hole swallows it
/// from the first level; only the player's counts, which its spawner sees to. It grows with the player's hole
/// to stay in sight, and once swallowed it is gone for the match, even where other things grow back.
class SeasonalEventCollectibleView final : public CollectibleView, public IFallingStateListener {
public:
    static constexpr const char* MODEL = "candy_cane";
    /// Marks it among the swallowable things of a match.
    static constexpr const char* TAG = "candy_cane";

    SeasonalEventCollectibleView() = default;

    /// Its picture, for counters and texts.
    static engine::Sprite Icon();

private:
    void Build() override;
    void OnUpdate() override;
    void OnFallingStateChanged(bool falling) override;

    engine::Ref<engine::SceneObject> _model;
    engine::Ref<engine::SceneObject> _pad;
    /// Seconds, so that neighbours do not bob in step.
    float _phase = 0;
};

} // namespace game
