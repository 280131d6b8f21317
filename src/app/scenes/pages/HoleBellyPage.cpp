#include "app/scenes/pages/Pages.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/LocalizationManager.h"
#include "home/HomeManager.h"
#include "home/stage/HomeHole.h"
#include "home/widgets/HomeSideButton.h"
#include "liveops/belly/BellyParticles.h"
#include "liveops/belly/BellyUI.h"
#include "liveops/belly/CameraRig.h"
#include "liveops/belly/HoleBelly.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

/// The first belly: the chamber under the home hole, its screen, the camera's flight and the hint over the
/// hole, with the home's belly button at the foot of the left column. None of it while a later version of
/// the belly has taken its place.
void AddHoleBelly(HomePlaces& places) {
    if (CameraRig::IsReplaced() || !places.home.references.hole) {
        return;
    }
    HomeHole& hole = *places.home.references.hole;
    auto& belly = places.root.AddChild<HoleBelly>("belly");
    belly.Object().SetPosition(hole.Object().Position());
    auto& screen = places.root.AddChild<BellyUI>("bellyScreen");
    auto& rig = places.root.AddChild<CameraRig>("bellyCamera");
    rig.hole = hole;
    rig.bellyObjects = belly;
    // This chamber's stops, about the mouth: just inside it looking down the throat, then over the floor
    // looking at the pile.
    rig.animPos1 = {0, -2.5f, -0.4f};
    rig.animRot1 = {80, 0, 0};
    rig.animPos2 = {0, -5, -6.2f};
    rig.animRot2 = {48, 0, 0};
    for (const Ref<ui::Stack>& column : {places.sideLeft, places.sideRight}) {
        if (column) {
            rig.sideColumns.push_back(column->Object());
        }
    }
    if (SceneObject* sparkles = hole.Object().FindChild("BellyParticles")) {
        places.root.AddChild<BellyParticles>("bellyParticles", *sparkles->Get<ParticleEmitter>());
    }
    if (!CameraRig::IsAvailable() || !places.sideLeft) {
        return;
    }
    const HomeSideButton::Look look{"belly", theme::Emoji("🕳️"), Tr("TXT_BELLY_BUTTON"), &theme::PURPLE,
                                    -1};
    auto& button = places.sideLeft->Object().AddChild<HomeSideButton>(
        "bellyButton", look, [&screen] { screen.BUTTON_CALLBACK_BellyButton(); }, nullptr);
    button.KeepShownIn(GameState::HoleBellyTutorial);
    places.home.references.bellyButton = button.Object();
    // Worth a look once a tier is lit by more than its own share.
    button.SetBadge(CameraRig::BellyFillLevel() > 1.0f / BellyUI::TIERS);
}

} // namespace game
