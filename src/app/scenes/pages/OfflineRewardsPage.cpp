#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "home/offline/OfflineRewards.h"
#include "home/ports/ArrivalPorts.h"

namespace game {

namespace {

class OfflineRewardsAdapter final : public OfflineRewardsPort {
public:
    void Initialize() override {
        if (OfflineRewards::Instance) {
            OfflineRewards::Instance->Initialize();
        }
    }
};

} // namespace

/// The popup of hours away, over either home.
void AddOfflineRewards(HomePlaces& places) {
    OfflineRewardsPort::Connect<OfflineRewardsAdapter>();
    places.root.AddChild<OfflineRewards>("offlineRewards");
}

} // namespace game
