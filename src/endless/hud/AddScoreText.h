#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Label.h"

#include <string>

namespace game {
namespace ui = engine::ui;
}

namespace game::endless {

/// A "+N" that drifts up from a point of the field, drawn on the screen over it, and fades at the end of its
/// life. The hole's stars, coins and gems and the gift car's prize are such texts.
class AddScoreText final : public ui::Placeable<AddScoreText> {
public:
    /// Seconds from its showing to its end.
    static constexpr float DURATION = 1.2f;
    /// More at once is a blur: the oldest makes way.
    static constexpr int MOST_SHOWN = 8;

    /// A text at `at`, in the world; none without the endless screen. It may be popped by its caller.
    static AddScoreText* Show(engine::Vec3 at, std::string text);

    AddScoreText(engine::Vec3 at, std::string text) : _world(at), _text(std::move(text)) {}

    float duration = DURATION;
    engine::Vec3 WorldPosition() const { return _world; }

private:
    void Build() override;
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Vec3 _world;
    std::string _text;
    engine::Ref<ui::Label> _label;
};

} // namespace game::endless
