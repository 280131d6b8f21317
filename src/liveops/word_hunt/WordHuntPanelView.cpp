/*
 * Slides the strip of the word's tiles in and out and runs the show of a completed word. SetWord
 * has to come first, because it makes the tiles that the filling, flying and completion calls work
 * on. The view itself stays active while its inner panel is moved and switched off, and the
 * letters and the reward hang on that panel. Each stage returns a promise, so a caller can chain
 * them.
 */
#include "liveops/word_hunt/WordHuntPanelView.h"

#include "engine/motion/PromiseTools.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Rect.h"
#include "match/flow/hud/HudEvents.h"
#include "match/flow/hud/UIIndicatorManager.h"
#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

/// From the top of the screen to the strip's middle, in canvas units: under the clock, the counters and the
/// ranking in every mode.
constexpr float TOP_GAP = 232;
constexpr float HEIGHT = 84;
constexpr float TILE_GAP = 6;
constexpr float PADDING = 12;
/// Shown in the middle; hidden beyond the right edge of the widest canvas.
constexpr float SHOWN_X = 0;
constexpr float HIDDEN_X = 760;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr Vec2 REWARD_SIZE{150, 52};
/// Seconds between the tiles of the completion show.
constexpr float SHINE_STEP = 0.15f;
constexpr float PAY_STEP = 0.25f;
constexpr float REWARD_DELAY = 0.5f;
constexpr float REWARD_SECONDS = 0.7f;
constexpr float GLASS_FADE_SECONDS = 0.3f;
/// Coin sprites for the whole word, shared between its tiles.
constexpr int FLYING_COINS = 300;

} // namespace

void WordHuntPanelView::AddTo(const HudPlaces& hud) {
    // The offset is -232 + 42 = -190, which puts the strip's upper edge 190 below the top and its
    // middle at 232.
    auto& view = hud.hud.AddChild<WordHuntPanelView>("wordHunt").At(ui::TOP, {0, -TOP_GAP + HEIGHT / 2});
    hud.indicators.KeepClear(view._panel->GetRect());
}

void WordHuntPanelView::OnCreate() {
    Instance = this;
}

void WordHuntPanelView::Build() {
    Sized(HIDDEN_X, HEIGHT);
    auto& glass = theme::AddPatch(Object(), "panel", theme::GLASS, 22).Sized(HEIGHT, HEIGHT);
    _glass = glass;
    _panel = glass.GetRect();
    _letterContainer = theme::AddRow(*_panel, "letters", TILE_GAP).At(ui::CENTER).GetRect();
    // The offset of -88 from the panel's top leaves a gap of 4 below a strip 84 high.
    _rewardContainer =
        theme::AddGroup(*_panel, "reward").Sized(REWARD_SIZE.x, REWARD_SIZE.y).At(ui::TOP, {0, -HEIGHT - 4});
    theme::AddPatch(*_rewardContainer, "pill", theme::GOLD.base, REWARD_SIZE.y / 2).Fill();
    auto& row = theme::AddRow(*_rewardContainer, "amount", 6).At(ui::CENTER);
    theme::AddIcon(row, "coin", theme::CoinIcon(), 36);
    _rewardText = theme::AddHeading(row, "rewardText", "0", 30);
    _rewardText->SetStyle(theme::OutlinedStyle(30, theme::GOLD.ink));
}

void WordHuntPanelView::OnStart() {
    Initialize();
}

void WordHuntPanelView::Initialize() {
    // The flag is set before Hide is called, because Hide calls Initialize again and would
    // otherwise never return. Show calls it too, so that OnStart, coming later, does not hide a
    // strip already on its way in.
    if (!std::exchange(_initialized, true)) {
        Hide(true);
    }
}

Promise WordHuntPanelView::Show() {
    Initialize();
    _panel->Object().SetActive(true);
    // The completion show fades the glass to 0, so it is restored for the next letter.
    _glass->SetAlpha(theme::GLASS.a);
    _rewardContainer->Object().SetActive(false);
    // Each slide starts from the right edge, wherever the last one stopped; an instant Hide does
    // not move the panel.
    _panel->SetAnchoredX(HIDDEN_X);
    return ui::TweenAnchoredX(*_panel, SHOWN_X, SLIDE_SECONDS).Eased(Ease::OutBack).GetPromise();
}

Promise WordHuntPanelView::Hide(bool instantly) {
    Initialize();
    if (instantly) {
        _panel->Object().SetActive(false);
        return Promise::Resolved();
    }
    // The panel stays active until the slide is over, or it would vanish at its first step.
    return ui::TweenAnchoredX(*_panel, HIDDEN_X, SLIDE_SECONDS)
        .Eased(Ease::InBack)
        .OnComplete(this, [this] { _panel->Object().SetActive(false); })
        .GetPromise();
}

void WordHuntPanelView::SetWord(const std::string& word) {
    for (const Ref<WordHuntPanelLetterView>& tile : _letterViews) {
        if (tile) {
            // Switched off as well, so that the old tile is out of the row even if its destruction
            // takes effect later.
            tile->Object().SetActive(false);
            tile->Object().Destroy();
        }
    }
    _letterViews.clear();
    for (std::size_t i = 0; i < word.size(); ++i) {
        auto& tile = _letterContainer->Object().AddChild<WordHuntPanelLetterView>(fmt::format("letter{}", i));
        tile.SetLetter(word[i]);
        _letterViews.emplace_back(tile);
    }
    const float count = static_cast<float>(word.size());
    // Five letters take 5 * 52 + 4 * 6 + 2 * 12 = 308. One letter would take 76, and an empty word
    // 18; both are widened to 84, the strip's height.
    const float width = count * WordHuntPanelLetterView::SIZE.x + (count - 1) * TILE_GAP + 2 * PADDING;
    _panel->SetSize({std::max(width, HEIGHT), HEIGHT});
}

void WordHuntPanelView::SetFilledLetters(const std::string& letters) {
    for (const Ref<WordHuntPanelLetterView>& tile : _letterViews) {
        tile->SetFilled(letters.find(tile->Letter()) != std::string::npos, true);
    }
}

// Tiles are found by their character, and the usable words have no letter twice, so the first
// match is the sole one. For a letter that is not in the word, the callers return a resolved
// promise and their chain goes on.
WordHuntPanelLetterView* WordHuntPanelView::FirstTileOf(char letter) const {
    for (const Ref<WordHuntPanelLetterView>& tile : _letterViews) {
        if (tile && tile->Letter() == letter) {
            return tile.Get();
        }
    }
    return nullptr;
}

Promise WordHuntPanelView::ShowLetterAtPlayer(char letter) {
    WordHuntPanelLetterView* tile = FirstTileOf(letter);
    return tile ? tile->ShowLetterAtPlayerPosition() : Promise::Resolved();
}

Promise WordHuntPanelView::ShowLetterCollected(char letter) {
    WordHuntPanelLetterView* tile = FirstTileOf(letter);
    return tile ? tile->SetFilled(true, false) : Promise::Resolved();
}

Promise WordHuntPanelView::PlayCompletionAnimation(int coins, const WordHuntPanelLetterView::PayShare& pay) {
    _rewardText->SetText(std::to_string(coins));
    // ShowReward fades and grows the reward from these zeros.
    _rewardContainer->SetAlpha(0);
    _rewardContainer->Object().SetLocalScale(0);
    std::vector<Promise> shines;
    for (std::size_t i = 0; i < _letterViews.size(); ++i) {
        // Tile i starts 0.15 * i seconds in. With five tiles the last starts at 0.6 and is done at
        // 2.0, and the payments wait for it.
        shines.push_back(_letterViews[i]->PlayShineAnimation(SHINE_STEP * static_cast<float>(i)));
    }
    // Later stages walk _letterViews anew, so the word must not be changed until the promise
    // resolves.
    return Promise::All(shines)
        .Then(this, [this, coins, pay] { return PlayTilesFinished(coins, pay); })
        .Then(this, [this] {
            for (const Ref<WordHuntPanelLetterView>& tile : _letterViews) {
                tile->PlayHideAnimation();
            }
            // Only the reward stays in sight until the strip goes.
            ui::TweenAlpha(*_glass, 0, GLASS_FADE_SECONDS);
        });
}

Promise WordHuntPanelView::PlayTilesFinished(int coins, const WordHuntPanelLetterView::PayShare& pay) {
    // At least 1, so that a strip without tiles does not divide by zero.
    const int count = std::max(static_cast<int>(_letterViews.size()), 1);
    std::vector<Promise> steps{
        PromiseTools::Duration(REWARD_DELAY, true).Then(this, [this] { return ShowReward(); })};
    for (std::size_t i = 0; i < _letterViews.size(); ++i) {
        // Whole shares: 100 coins over 7 tiles pay 14 each, 98 in all, with 42 sprites a tile.
        // Payments start 0.25 seconds apart, alongside the reward, which is fully shown after 1.2;
        // the promise waits for whichever ends last.
        steps.push_back(_letterViews[i]->PlayFinishedAnimation(PAY_STEP * static_cast<float>(i),
                                                               coins / count, FLYING_COINS / count, pay));
    }
    return Promise::All(steps);
}

Promise WordHuntPanelView::ShowReward() {
    _rewardContainer->Object().SetActive(true);
    ui::TweenAlpha(*_rewardContainer, 1, REWARD_SECONDS);
    return Tween::Scale(_rewardContainer->Object(), 1, REWARD_SECONDS).Eased(Ease::OutBack).GetPromise();
}

} // namespace game
