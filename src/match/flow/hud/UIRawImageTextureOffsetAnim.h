#pragma once

#include "engine/ui/Graphic.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// A texture that scrolls round and round: the stripes of a bar. They keep their size as the bar fills.
class UIRawImageTextureOffsetAnim final : public ui::Placeable<UIRawImageTextureOffsetAnim, ui::Graphic> {
public:
    explicit UIRawImageTextureOffsetAnim(engine::Texture texture) : _texture(std::move(texture)) {}

    /// In textures a second.
    engine::Vec2 uvAnimationRate{0};
    /// How much of the texture shows at full size.
    engine::Vec2 whRatio{1};
    /// Becomes the object's scale across.
    float fillAmount = 1;

    void Paint(engine::DrawList& list, engine::Brush brush) override;

private:
    void OnUpdate() override;

    engine::Texture _texture;
    engine::Vec2 _windowStart{0};
    engine::Vec2 _windowSize{1};
};

} // namespace game
