#pragma once

#include "engine/scene/Component.h"
#include "foundation/features/FeatureConfiguration.h"

namespace game {

/// The way to the switches: `if (FeatureManager::Config().StarRoad)`. The first one survives scene loads.
class FeatureManager : public engine::Component {
public:
    static FeatureConfiguration& Config();

private:
    void OnCreate() override;

    static inline engine::Ref<FeatureManager> _instance;
};

} // namespace game
