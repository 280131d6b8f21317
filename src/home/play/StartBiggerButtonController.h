#pragma once

#include "engine/scene/Component.h"

namespace game {

/// On the reworked main screen's start-bigger button: says whether it shows, and reports that it has.
class StartBiggerButtonController : public engine::Component {
public:
    explicit StartBiggerButtonController(engine::SceneObject& rvIndicationElement)
        : _rvIndicationElement(rvIndicationElement) {}

    /// It stays hidden while it is switched off, or the player has played too few games.
    void SetRebornRvBtnVisibility(bool show);
    void RefreshIconsState();

private:
    void OnEnable() override { RefreshIconsState(); }

    engine::Ref<engine::SceneObject> _rvIndicationElement;
    bool _currentLobbySessionShowEventWasTracked = false;
};

} // namespace game
