#pragma once

#include "engine/ui/Image.h"
#include "ui_toolkit/theme/Palette.h"

#include <functional>

namespace game {

/// The fade on the way out of a match. It stops taps from the moment it begins.
class UIBlackScreen final : public ui::Placeable<UIBlackScreen> {
public:
    void Show(std::function<void()> onComplete);

private:
    void Build() override;

    engine::Ref<ui::Image> _blackImage;
};

} // namespace game
