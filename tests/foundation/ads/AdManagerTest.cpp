/*
 * Lets a delayed promotion run past its due time, once cancelled halfway and once not, and shows
 * that hiding stops only the pending request.
 */
#include "foundation/ads/AdManager.h"
#include "host/sdk/Toruvan.h"
#include "support/EngineTest.h"

using namespace game;
using AdManagerTest = EngineTest;

TEST_F(AdManagerTest, ADelayedPromotionShowsUnlessItIsHiddenMeanwhile) {
    auto& ads = engine::World::Create("ads").Add<AdManager>();
    ads.ShowCrossPromo(2);
    RunSeconds(1);
    ads.HideCrossPromo();
    RunSeconds(2);
    EXPECT_FALSE(Toruvan::IsCrossPromoRequested());

    ads.ShowCrossPromo(2);
    RunSeconds(2.1);
    EXPECT_TRUE(Toruvan::IsCrossPromoRequested());
}
