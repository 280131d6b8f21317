#pragma once

#include "engine/render/paint/Sprite.h"
#include "ui_toolkit/theme/Meters.h"

namespace game {

/// An icon and a count, which hops when it changes.
class UICounter final : public ui::Placeable<UICounter> {
public:
    /// The key's phrase has {0} for the count.
    UICounter(engine::Sprite icon, std::string countLocalizationLabel)
        : _icon(std::move(icon)), _countLocalizationLabel(std::move(countLocalizationLabel)) {}

    void SetCount(int count);

private:
    void Build() override;

    engine::Sprite _icon;
    std::string _countLocalizationLabel;
    engine::Ref<theme::Counter> _counter;
    std::optional<int> _count;
};

} // namespace game
