#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps its object only where the store is live (or, with `enableIfStoreEnabled` false, only where it is
/// not). It decides as its object is enabled, since liveness changes only between matches.
class StoreABObjectDisabler final : public engine::Component {
public:
    explicit StoreABObjectDisabler(bool enableIfStoreEnabled = true)
        : _enableIfStoreEnabled(enableIfStoreEnabled) {}

    /// The switch is on and enough games have been played.
    static bool IsStoreLive();

private:
    void OnEnable() override;

    bool _enableIfStoreEnabled;
};

} // namespace game
