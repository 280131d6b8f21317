/*
 * Applies a scene's feature toggles in two passes over one collected list. Validated toggles go
 * first, so a testing toggle that sets the same value has the last word.
 */
#include "foundation/features/ABFeatureManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/services/App.h"
#include "host/sdk/Toruvan.h"

namespace game {

void AbstractFeature::ApplyTesting() {
    if (Toruvan::GetPlayerCohort() == ABGroup) {
        OnApplyTesting();
    }
}

void StartBigRVFeature::OnApplyTesting() {
    // Without an App this does nothing, and OnStart does not try again.
    if (App::Instance) {
        App::Instance->AbTests.StartBigger = true;
    }
}

void ABFeatureManager::OnStart() {
    const std::vector<AbstractFeature*> toggles = Object().GetAllInChildren<AbstractFeature>();
    for (AbstractFeature* toggle : toggles) {
        if (toggle->state == AbstractFeature::State::Validated) {
            toggle->ForceApplyTesting();
        }
    }
    for (AbstractFeature* toggle : toggles) {
        if (toggle->state == AbstractFeature::State::Testing) {
            toggle->ApplyTesting();
        }
    }
}

} // namespace game
