#include "app/scenes/pages/Pages.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/wallet/CoinAnimScript.h"
#include "home/HomeManager.h"
#include "home/bubble/BubbleRewardPort.h"
#include "home/bubble/FloatingRewardBubble.h"
#include "home/bubble/RandomRewardBubbleController.h"
#include "home/offline/OfflineRewards.h"
#include "home/ports/ArrivalPorts.h"
#include "home/rank/HomeLevel.h"
#include "progression/ranks/RankManager.h"
#include "ui_toolkit/theme/Theme.h"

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

/// A point of the world that the main camera shows at that pixel, which is what the ranks take as the place
/// a flight starts from; none without a camera, which starts it at the rank button's centre.
engine::Vec3 WorldPointAt(engine::Vec2 pixel) {
    // In front of the near plane, in world units.
    constexpr float DEPTH = 10;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return engine::Vec3{0};
    }
    const engine::Ray ray = camera->ScreenToRay(pixel);
    return ray.origin + ray.direction * DEPTH;
}

class BubbleReward final : public BubbleRewardPort {
public:
    void PayXp(int amount, engine::Vec2 from) override {
        if (RankManager::Instance) {
            RankManager::Instance->AddXpReward(amount, WorldPointAt(from),
                                               FloatingRewardBubble::RewardBubbleRVTag, true);
        }
    }
};

// The rectangle that the bubble drifts in: the open sky between the top bar and the play button, and between
// the columns of side buttons (each 12 units from its edge and 96 wide), so that it never lies over one of
// them and takes its taps.
constexpr float BUBBLE_AREA_WIDTH = 540 - 2 * (12 + 96 + 8);
constexpr float BUBBLE_AREA_HEIGHT = 300;
constexpr float BUBBLE_AREA_Y = 120;

} // namespace

void ConnectRewardPorts() {
    OfflineRewardsPort::Connect<OfflineRewardsAdapter>();
    BubbleRewardPort::Connect<BubbleReward>();
}

/// The popup of hours away, over either home.
void AddOfflineRewards(HomePlaces& places) {
    places.root.AddChild<OfflineRewards>("offlineRewards");
}

/// The bubble worth XP, over either home's sky.
void AddRewardBubble(HomePlaces& places) {
    engine::ui::Rect& bounds = theme::AddRect(places.canvas, "bubbleArea")
                                   .Sized(BUBBLE_AREA_WIDTH, BUBBLE_AREA_HEIGHT)
                                   .At(0, BUBBLE_AREA_Y);
    auto& flight = places.canvas.AddChild<CoinAnimScript>("bubbleFlight", theme::StarIcon());
    engine::Ref<engine::SceneObject> rankBar;
    if (places.home.references.level) {
        rankBar = places.home.references.level->XpTarget();
    }
    auto& bubble = places.canvas.AddChild<FloatingRewardBubble>("rewardBubble", bounds, flight, rankBar);
    places.root.AddChild<RandomRewardBubbleController>("rewardBubbleController", bubble);
}

} // namespace game
