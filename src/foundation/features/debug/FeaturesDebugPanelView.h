#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace game {

class Feature;

/// One row of the override panel. It pins its switch to the stored choice, or else to its present value.
class FeatureDebugView : public engine::Component {
public:
    FeatureDebugView(Feature& feature, std::string_view featureName);

    /// "MainMenuV2" reads "Main Menu V2"; a run of capitals stays together.
    static std::string AddSpaces(std::string_view input);

    bool IsEnabled() const;
    void OnToggle();

private:
    void Build() override;
    void Apply();
    std::string Key() const { return _featureName + "_Enabled"; }

    Feature& _feature;
    std::string _featureName;
    bool _defaultState;
    engine::Ref<engine::SceneObject> _checkMark;
};

/// Lets a tester flip any switch; holding the top right corner opens it. From its creation on, the remote
/// configuration moves no switch, so create it after that has loaded, and only for developers.
class FeaturesDebugPanelView : public engine::Component {
public:
    void ShowPanel();
    void HidePanel();

private:
    void Build() override;
    void OnUpdate() override;

    engine::Ref<engine::SceneObject> _panel;
    /// The last moment, in game time, at which the corner was not being held.
    float _time = 0;
};

} // namespace game
