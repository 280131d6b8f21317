/*
 * Swaps the image's sprite whenever the component is enabled with the star road on; without a
 * ServiceLocator the crown comes from the theme instead.
 */
#include "match/flow/results/XpIconSwapper.h"

#include "engine/ui/Image.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/services/ServiceLocator.h"
#include "ui_toolkit/theme/Pictures.h"

namespace game {

void XpIconSwapper::OnEnable() {
    engine::ui::Image* image = Object().Get<engine::ui::Image>();
    if (image && OptimizationHelper::IsStarRoadEnabled()) {
        image->SetSprite(ServiceLocator::Instance ? ServiceLocator::Instance->crownIcon : theme::CrownIcon());
    }
}

} // namespace game
