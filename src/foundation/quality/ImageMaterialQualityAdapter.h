#pragma once

#include "engine/render/Quality.h"
#include "engine/ui/Image.h"

namespace game {

/// Each time it is switched on, gives its object's Image the effects that suit the quality level.
class ImageMaterialQualityAdapter : public engine::Component {
public:
    ImageMaterialQualityAdapter(int minHighQuality, engine::PaintEffects high, engine::PaintEffects low)
        : MinHighQuality(minHighQuality), HighQualityMaterial(high), LowQualityMaterial(low) {}

    int MinHighQuality;
    engine::PaintEffects HighQualityMaterial;
    engine::PaintEffects LowQualityMaterial;

private:
    void OnEnable() override {
        if (auto* image = Object().Get<engine::ui::Image>()) {
            image->Effects() =
                engine::Quality::Level() < MinHighQuality ? LowQualityMaterial : HighQualityMaterial;
        }
    }
};

} // namespace game
