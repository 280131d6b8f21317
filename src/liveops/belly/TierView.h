#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"
#include "foundation/services/PowerUpType.h"

namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui

namespace game {

namespace theme {
class Button;
struct Tone;
} // namespace theme

/// One step of the belly's fill: a power-up that a full enough belly offers for a video. Dim until lit.
class TierView final : public engine::ui::Placeable<TierView> {
public:
    static constexpr float WIDTH = 116;

    TierView(PowerUpType type, const theme::Tone& tone) : powerUp(type), _tone(&tone) {}

    void SetAavailable(bool active);
    void CALLBACK_GetAward();
    bool IsLit() const { return active; }

    PowerUpType powerUp;
    engine::Color colored;
    engine::Color bgColor;
    engine::Color gray;
    engine::Color bgGray;
    engine::Ref<engine::ui::Image> line;
    engine::Ref<theme::Button> button;
    engine::Ref<engine::ui::Image> buttonBg;
    engine::Ref<engine::ui::Image> iconOutline;
    engine::Ref<engine::ui::Image> icon;
    bool active = false;

private:
    void Build() override;

    const theme::Tone* _tone;
    engine::Ref<engine::ui::Image> _video;
    engine::Ref<engine::ui::Label> _name;
};

} // namespace game
