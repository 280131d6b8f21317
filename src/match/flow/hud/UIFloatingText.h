#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Label.h"
#include "foundation/wallet/Currency.h"
#include "ui_toolkit/theme/Palette.h"

#include <array>

namespace game {

struct HoleOnScreen;

/// The numbers and words that rise from the player's hole. Each number has a place of its own for its whole
/// life, above the hole, its crown and its name; the words that celebrate a level or a kill show under it.
class UIFloatingText final : public ui::Placeable<UIFloatingText> {
public:
    static constexpr int COLUMNS = 3;
    static constexpr int ROWS = 2;

    void ShowText(std::string text);
    /// With a plus sign and the currency's icon. Only coins, gems and candy canes have one.
    void ShowCurrency(const std::string& amount, CurrencyType type = CurrencyType::Coins);
    void ShowLevelUp(engine::Color color, bool isMaxLevel);
    /// `color` is the victim's; `count` is of the whole match, and `streak` is 1 for a lone kill.
    void ShowKill(engine::Color color, int count, int streak, int pts);

    /// Each frame: the numbers go above `top` (the player's name, or whatever is highest over the hole), in
    /// the places that lie clear of `taken`, or else under the words, which go under the hole. In screen
    /// pixels from the bottom left.
    void Follow(const HoleOnScreen& hole, float top, const std::vector<ui::Area>& taken);
    /// Adds the screen areas of what it shows.
    void ClaimRoom(std::vector<ui::Area>& taken) const;

private:
    /// A number on show, in its place.
    struct Slot {
        engine::Ref<ui::Label> label;
        /// Of the text as it stands.
        double sum = 0;
        int decimals = 0;
        int count = 0;
        /// What follows the number: an icon, a percent sign. Numbers add up only with those of their kind.
        std::string suffix;
        float start = 0;
        /// Since the last number joined it.
        float restart = 0;

        bool IsShowing() const;
    };

    void Build() override;
    Slot* FindSlotFor(const std::optional<std::string>& suffix);
    bool IsOpen(const Slot& slot) const;
    /// Puts the numbers' lowest row there and opens the places that lie clear of `taken`; false if none.
    bool OpenPlaces(float across, float bottom, const std::vector<ui::Area>& taken);
    void AddTo(Slot& slot, double value, int decimals);
    void Float(Slot& slot, std::string text, float fromAge);

    engine::Ref<ui::Rect> _numbers;
    engine::Ref<ui::Rect> _words;
    engine::Ref<ui::Label> _levelUpText;
    engine::Ref<ui::Label> _killText;
    std::array<Slot, COLUMNS * ROWS> _slots;
    /// By slot: whether its place is clear where the numbers are now.
    std::array<bool, COLUMNS * ROWS> _open{true, true, true, true, true, true};
};

} // namespace game
