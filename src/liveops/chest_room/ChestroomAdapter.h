#pragma once

#include "match/core/ports/LiveOpsPorts.h"

namespace game {

/// What the match, its breaks and the home ask of the chest room.
class ChestroomAdapter final : public ChestroomPort {
public:
    bool IsLive() const override;
    int KeysCount() const override;
    void CollectKey(bool showSideDisplay, int count) override;
    /// The keys of the running match hear it and go.
    void DestroyAllKeys() override;
    bool IsChestroomKeyLevel(int gameCount) const override;
    void UpdateChestroomKeySpawnCounter() override;
    void ShowChestroomKeysPanel() override;
    void HideChestroomKeysPanel() override;
    void ShowChestroomPanel(std::function<void()> closed) override;
    void SetInSocketYPosition(float screenY) override;
};

} // namespace game
