/*
 * Plays the end of a speed run: the share counts up from zero on a bar, while a ladder of rewards
 * lights from the bottom up to the row that was earned. SetScore and SetColor have to come before
 * Show, which relies on both. Show starts a tween that calls ShowShare with growing values, and
 * ShowShare lights the rows passed on the way.
 */
#include "match/flow/speedrungame/UIGameOverSpeedRun.h"

#include "engine/core/Collections.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/flow/results/PlaceBanner.h"
#include "match/flow/speedrungame/GameManager.h"
#include "match/flow/speedrungame/UIProgressionSpeedRun.h"
#include "ui_toolkit/theme/Theme.h"
#include "ui_toolkit/theme/Tones.h"

namespace game::speedrungame {

using namespace engine;

namespace {

constexpr auto& REWARDS = GameManager::STAR_REWARD_TABLE;
constexpr auto& THRESHOLDS = GameManager::STAR_REWARD_THRESHOLD_TABLE;
constexpr float LADDER_WIDTH = 332;
constexpr float COUNT_SECONDS = 1;
constexpr float CELEBRATED_SHARE = 0.8f;
constexpr float LIT_WHITENESS = 0.45f;
/// A lit row's bounce, the same for all: any larger and it would reach out of the card.
constexpr float RUNG_BOUNCE = 1.08f;

ui::Image& AddRung(SceneObject& ladder, int index) {
    auto& rung = theme::AddImage(ladder, "rung" + std::to_string(index), Sprite::Rounded(14, WHITE));
    rung.Tinted(theme::GREY.light).FillWidth().Tall(38);
    // Rounded so that a float threshold prints as a whole percentage, such as 95% for 0.95f.
    const std::string threshold = fmt::format("{}%", RoundToInt(THRESHOLDS[index] * 100));
    theme::AddText(rung, "threshold", threshold, 24).At(ui::LEFT, {20, 0});
    auto& reward = theme::AddText(rung, "stars", RewardText(REWARDS[index]), 24).At(ui::RIGHT, {-16, 0});
    reward.SetVisible(!Configs().generalConfig.DisableRank);
    return rung;
}

} // namespace

void UIGameOverSpeedRun::Build() {
    GameOverScreen::Build();
    _prize = theme::AddReward(theme::AddRect(Content(), "prize").Sized(144).At(-128, 246), "icon", {}, 144);
    _progressionText = theme::AddWorldText(Content(), "share", "", 58).Sized(256, 72).At(80, 274);
    _rewardText = theme::AddTitle(Content(), "reward", "", 46).Sized(256, 60).At(80, 212);
    _progressionImage = theme::AddProgressBar(Content(), "bar").Sized(LADDER_WIDTH, 32).At(0, 150);
    AddLadder();
}

void UIGameOverSpeedRun::AddLadder() {
    auto& ladder = theme::AddCard(Content(), "ladder", LADDER_WIDTH).Padded({16, 16, 16, 22}).At(0, -72);
    ladder.SetSpacing(Vec2(5));
    for (int i = 0; i < CountOf(REWARDS); ++i) {
        _scaleObjects.emplace_back(AddRung(ladder, i));
    }
}

void UIGameOverSpeedRun::SetColor(Color color) {
    _color = color;
    _progressionImage->SetTone(theme::ToneOf(theme::Legible(color)));
    _progressionText->SetColor(theme::Legible(color));
}

void UIGameOverSpeedRun::Show() {
    const bool isCleared = _score >= 1;
    // The offer to double comes once the count has settled on the reward that it doubles.
    Open(Tr(isCleared ? "TXT_GAME_OVER_CLEARED" : "TXT_GAME_OVER_TIME_OUT"), RESULTS_DELAY + COUNT_SECONDS);
    // The trophy starts at 0.99 but the cleared title needs the full share, so a run of 0.995 gets
    // the trophy under the time-out title.
    _prize->SetSprite(theme::Emoji(_score >= THRESHOLDS.front() ? "🏆" : "🏁"));
    // A poor run is not dressed up as a win.
    SetShining(*_prize, _score >= CELEBRATED_SHARE);
    _rewardText->SetVisible(!Configs().generalConfig.DisableRank);
    _rewardText->SetText(RewardText(0));
    // One past the last row, so that the first share above zero lights the bottom one. The zero is
    // drawn right away because the tween below waits for RESULTS_DELAY.
    _selected = CountOf(REWARDS);
    ShowShare(0);
    // The count takes one second whatever the share. On completion the text switches from the
    // ladder's figure to the reward that the game manager holds.
    Tween::Value(this, 0, _score, COUNT_SECONDS, [this](float share) { ShowShare(share); })
        .Eased(Ease::Linear)
        .Delay(RESULTS_DELAY)
        .OnComplete(this, [this] { _rewardText->SetText(RewardText(BaseGameManager::Instance->Reward())); });
    if (_score >= CELEBRATED_SHARE) {
        Celebrate();
    }
}

void UIGameOverSpeedRun::ShowShare(float share) {
    _progressionImage->SetValue(share);
    _progressionText->SetText(ShareText(share));
    // One frame may pass several thresholds, so the rows are lit one by one: a first value of 0.55
    // takes _selected from 8 to 5 and lights rows 7, 6 and 5. The bottom threshold is 0, so
    // without the test for a share above zero its row would light before the count begins.
    while (share > 0 && _selected > GameManager::RewardIndexOf(share)) {
        SetSelectedRewardSpeedRun(--_selected);
    }
}

void UIGameOverSpeedRun::SetSelectedRewardSpeedRun(int index) {
    ui::Image& row = *_scaleObjects[index];
    // Light enough for the card's navy text.
    ui::TweenColor(row, Lerp(theme::Legible(_color), WHITE, LIT_WHITENESS), 0.3f);
    // The second yoyo loop brings the row back to its normal size.
    Tween::Scale(row, RUNG_BOUNCE, 0.2f).Eased(Ease::InOutSine).Loops(2, Loop::Yoyo);
    _rewardText->SetText(RewardText(REWARDS[index]));
}

} // namespace game::speedrungame
