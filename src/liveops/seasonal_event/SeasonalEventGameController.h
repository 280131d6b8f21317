#pragma once

#include "engine/scene/Component.h"

namespace game {

class HudCurrencyView;
class SeasonalEventObjectiveView;
class SeasonalEventPersistenceController;
class UICountdown;

/// In the match's HUD: on the event's map it has the spawner lay the canes, counts those that the player's
/// hole takes into the saved pending count at once, and shows them on the HUD's counter. Elsewhere it keeps
/// the counter hidden and leaves the spawner alone.
class SeasonalEventGameController : public engine::Component {
public:
    /// The counter slides in once play has begun and the countdown's numbers, if any, are gone.
    explicit SeasonalEventGameController(HudCurrencyView& hudCurrencyView, UICountdown* countdown = nullptr);

    /// Canes that the player took in this match.
    int CollectedInGame() const { return _collectedInGame; }

protected:
    virtual SeasonalEventPersistenceController& PersistenceController() = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnSpawnControllerInitialized();
    void OnCollectibleCollected();
    void OnGameStateChanged();
    engine::Routine ShowCounter();

    engine::Ref<HudCurrencyView> _hudCurrencyView;
    engine::Ref<UICountdown> _countdown;
    int _collectedInGame = 0;
};

} // namespace game
