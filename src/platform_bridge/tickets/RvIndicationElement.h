#pragma once

#include "engine/ui/Widget.h"

namespace game {

/// The icon on a reward button: a ticket or a video, whichever the next tap will cost.
///
///     button.AddChild<RvIndicationElement>("price").Sized(40).At(ui::LEFT, {16, 0});
class RvIndicationElement : public engine::ui::Placeable<RvIndicationElement> {
public:
    void UpdateState(int ticketsAmount);

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::SceneObject> _videoIcon;
    engine::Ref<engine::SceneObject> _ticketIcon;
};

} // namespace game
