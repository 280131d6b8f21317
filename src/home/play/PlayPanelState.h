#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace game {

class StartBiggerButtonController;

/// Shows the play panel's layout for the plain main screen or for the reworked one.
class PlayPanelState : public engine::Component {
public:
    PlayPanelState(engine::SceneObject& plain, engine::SceneObject& reworked, engine::SceneObject& playButton,
                   StartBiggerButtonController& videoButton);

    /// True until the first of the footer's pages has appeared: Play is then not yet one of its tabs.
    static bool IsAlternativeRebornPlayButton();

private:
    void OnCreate() override;

    std::array<engine::Ref<engine::SceneObject>, 2> _panels;
    engine::Ref<engine::SceneObject> _rebornAlternativePlayButton;
    engine::Ref<StartBiggerButtonController> _rebornRVButton;
};

} // namespace game
