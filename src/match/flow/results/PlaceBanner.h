#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// The player's place and what it paid, beside a trophy or a medal on rays, or a glum face off the podium.
/// 480 x 160.
class PlaceBanner final : public ui::Placeable<PlaceBanner> {
public:
    /// Pops in after `delay` and counts the reward up. `position` counts from 0.
    void Show(int position, int reward, float delay);
    ui::Label& RankText() const { return *_rankText; }

private:
    void Build() override;

    engine::Ref<ui::Image> _prize;
    engine::Ref<ui::Label> _rankText;
    engine::Ref<ui::Label> _rewardText;
};

/// Lights or puts out the rays and the glow behind an icon of theme::AddReward.
void SetShining(ui::Image& reward, bool shines);

/// How many places win a medal.
inline constexpr int PODIUM = 3;

} // namespace game
