#pragma once

#include "engine/motion/Promise.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/word_hunt/WordHuntPanelLetterView.h"

#include <string>
#include <vector>

namespace game {

struct HudPlaces;

/// The match's strip of the word being spelt, one tile a letter. It slides in from the right edge when the
/// player has swallowed a letter, under the HUD's counters and ranking, and slides out after the show.
class WordHuntPanelView final : public engine::ui::Placeable<WordHuntPanelView> {
public:
    /// The running match's; none outside a match.
    static inline engine::Ref<WordHuntPanelView> Instance;

    /// On the HUD of a mode that has just been built.
    static void AddTo(const HudPlaces& hud);

    /// Hides the strip at once, the first time only.
    void Initialize();
    engine::Promise Show();
    engine::Promise Hide(bool instantly);
    /// A tile for each character, all empty.
    void SetWord(const std::string& word);
    /// Fills at once every tile whose letter is among these, and empties the others.
    void SetFilledLetters(const std::string& letters);
    engine::Promise ShowLetterAtPlayer(char letter);
    engine::Promise ShowLetterCollected(char letter);
    /// Every tile shines, shows the reward and pays its share of the coins, the remainder of the division
    /// left to the caller.
    engine::Promise PlayCompletionAnimation(int coins, const WordHuntPanelLetterView::PayShare& pay);

    const std::vector<engine::Ref<WordHuntPanelLetterView>>& Tiles() const { return _letterViews; }

private:
    void Build() override;
    void OnCreate() override;
    void OnStart() override;
    WordHuntPanelLetterView* FirstTileOf(char letter) const;
    engine::Promise PlayTilesFinished(int coins, const WordHuntPanelLetterView::PayShare& pay);
    engine::Promise ShowReward();

    engine::Ref<engine::ui::Rect> _panel;
    engine::Ref<engine::ui::Image> _glass;
    engine::Ref<engine::ui::Rect> _letterContainer;
    engine::Ref<engine::ui::CanvasGroup> _rewardContainer;
    engine::Ref<engine::ui::Label> _rewardText;
    std::vector<engine::Ref<WordHuntPanelLetterView>> _letterViews;
    bool _initialized = false;
};

} // namespace game
