#pragma once

#include "liveops/common/CollectibleView.h"
#include "match/core/objects/FallingObject.h"

namespace game {

/// A key of the chest room, hovering over the map. Any hole swallows it from the first level, a bot's as well
/// as the player's, and whichever does, the key is the player's. It grows with the player's hole to stay in
/// sight, and once swallowed it is gone for the match, even where other things grow back.
class ChestRoomKey final : public CollectibleView, public IFallingStateListener {
public:
    static constexpr const char* MODEL = "chest_key";
    /// Marks it among the swallowable things of a match.
    static constexpr const char* TAG = "chest_key";

    ChestRoomKey();

private:
    void Build() override;
    void OnUpdate() override;
    void OnFallingStateChanged(bool falling) override;
    void OnEatenInternal() override;

    void AddGroundEffect();

    engine::Ref<engine::SceneObject> _model;
    engine::Ref<engine::SceneObject> _groundEffect;
};

} // namespace game
