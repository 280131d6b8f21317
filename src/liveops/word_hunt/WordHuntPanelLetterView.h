#pragma once

#include "engine/motion/Promise.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <functional>

namespace game {

/// One tile of the word hunt's strip: the letter's shadow while it is missing, the letter itself once found,
/// and a shine and a burst for the show.
class WordHuntPanelLetterView final : public engine::ui::Placeable<WordHuntPanelLetterView> {
public:
    /// In the strip's units.
    static constexpr engine::Vec2 SIZE{52, 60};
    /// Pays a share of the word's coins, flying from that point of the screen with that many sprites.
    using PayShare = std::function<void(int coins, engine::Vec3 from, int sprites)>;

    char Letter() const { return _letter; }
    bool IsFilled() const { return _isFilled; }
    void SetLetter(char letter);
    engine::Promise SetFilled(bool isFilled, bool instantly);
    /// The letter appears over the player's hole, ready to fly here.
    engine::Promise ShowLetterAtPlayerPosition();
    engine::Promise PlayShineAnimation(float delay);
    /// Resolved as the coins are paid.
    engine::Promise PlayFinishedAnimation(float delay, int coins, int coinsVisual, const PayShare& pay);
    void PlayHideAnimation();

private:
    void Build() override;
    void PlayConfetti();

    engine::Ref<engine::ui::Image> _tile;
    engine::Ref<engine::ui::Label> _silhouetteText;
    engine::Ref<engine::ui::Label> _fillText;
    engine::Ref<engine::ui::Image> _shine;
    engine::Ref<engine::ui::Image> _confetti;
    char _letter = 0;
    bool _isFilled = false;
};

} // namespace game
