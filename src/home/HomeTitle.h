#pragma once

#include "engine/ui/Widget.h"

namespace game {

/// The game's logo, in Chinese for that language. A ripple runs along its letters now and then.
class HomeTitle : public engine::ui::Placeable<HomeTitle> {
private:
    void Build() override;
    void OnStart() override;

    engine::Ref<engine::SceneObject> _title;
    engine::Ref<engine::SceneObject> _titleChinese;
};

} // namespace game
