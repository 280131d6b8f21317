#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace game {

class HoleBellyV2ObjectView;

/// After a match, a handful of the last map's objects that drop in a loose column into the home hole.
class HoleBellyV2HomeView : public engine::Component {
public:
    /// Off, the dropped objects freeze where they are.
    void SetEnabled(bool enabled);
    void PlayFillAnimation(const std::vector<std::string>& templates);

private:
    void Build() override;
    void OnUpdate() override;

    void ClearObjects();
    void DropObject(const std::string& name, int index);

    std::vector<engine::Ref<HoleBellyV2ObjectView>> _activeObjects;
    bool _simulatePhysics = false;
};

} // namespace game
