#pragma once

#include "engine/scene/Component.h"
#include "foundation/quality/QualityConfig.h"

namespace game {

/// Picks the first quality level from what the device has.
class QualityController : public engine::Component {
public:
    explicit QualityController(QualityConfig config = QualityConfig::Standard())
        : _qualityConfig(std::move(config)) {}

    void Initialize();
    /// The two lowest levels share the engine's lowest preset.
    static void SetQualityLevel(QualityLevel level);

private:
    void OnCreate() override { Initialize(); }

    QualityConfig _qualityConfig;
};

} // namespace game
