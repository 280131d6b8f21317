/*
 * Draws the rank bar and animates XP counts on it. The counting methods all go through Fill, which
 * holds its running count in _fillTween and calls a follow-up when it ends. A rank-up uses that
 * follow-up to show the popup and start over on the next rank. Setting or counting anew first
 * finishes the pending count, so follow-ups run in the order they were asked for.
 */
#include "home/rank/HomeLevel.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "home/ports/RankBarPort.h"
#include "home/rank/RankUpPopup.h"
#include "ui_toolkit/theme/Theme.h"
#include "ui_toolkit/theme/Tones.h"

namespace game {

using namespace engine;

namespace {

constexpr float SHOWN_X = 10;
constexpr float HIDDEN_X = -200;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float FADE_SECONDS = 0.2f;
constexpr float FILL_SECONDS = 1;
constexpr float RANK_UP_FILL_SECONDS = 0.5f;

bool IsOutOfUse() {
    return OptimizationHelper::IsCharactersUnlockingEnabled();
}

} // namespace

void HomeLevel::Build() {
    _barTransfrom = theme::AddRect(*this, "bar").Sized(196, 64).At(ui::TOP_LEFT, {SHOWN_X, -76});
    _xpBar = theme::AddProgressBar(*_barTransfrom, "xp").Sized(152, 30).At(ui::RIGHT);
    _xpBar->TextLabel().Fill({20, -4, 8, -4});
    _rankImage = theme::AddIcon(*_barTransfrom, "medal", {}, 64).At(ui::LEFT);
    _additionalPointsText = theme::AddWorldText(*_barTransfrom, "reward", "", 26).Aligned(ui::LEFT);
    // 206 is the bar's width of 196 plus a gap of 10.
    _additionalPointsText->Wide(120).At(ui::LEFT, {206, 0}).Hidden();
    _rankUpPopup = Object().AddChild<RankUpPopup>("rankUp");
}

void HomeLevel::OnCreate() {
    Instance = this;
    _barTransfrom->SetVisible(!IsOutOfUse());
}

void HomeLevel::DisplayWithAnimation(bool state) {
    if (!IsOutOfUse()) {
        // The old slide must end first, or two tweens would move the same X. The new one starts
        // from wherever the bar is.
        _displayTween.Kill();
        _displayTween = ui::TweenAnchoredX(*_barTransfrom, state ? SHOWN_X : HIDDEN_X, SLIDE_SECONDS)
                            .Eased(state ? Ease::OutBack : Ease::OutQuad);
    }
}

void HomeLevel::SetReward(int xp) {
    if (!IsOutOfUse()) {
        _additionalPointsText->SetText(fmt::format("+{}", xp));
    }
}

void HomeLevel::SetRank(int xp, const RankParameters& parameters) {
    if (!IsOutOfUse()) {
        // Finishing comes before the new medal and count are written; a pending count that ended
        // later would overwrite them.
        FinishFilling();
        ShowMedal(parameters);
        _xpBar->SetCount(xp, parameters.xpRequired);
    }
}

void HomeLevel::SetRankMax(const RankParameters& parameters) {
    if (!IsOutOfUse()) {
        FinishFilling();
        ShowMedal(parameters);
        _xpBar->SetValue(1);
        _xpBar->TextLabel().SetText(Tr("TXT_RANKMAX"));
    }
}

// Reads only xpRequired from the parameters. The medal stays as it is, so a new rank has to come
// in through SetRank or a level-up.
void HomeLevel::UpdateRank(int xp, const RankParameters& parameters) {
    Fill(xp, parameters.xpRequired, FILL_SECONDS, [] {});
}

// Fills the bar, then starts over on the next rank. If this rank takes 50 XP, the next 80, and 12
// are cached, the text counts to 50/50, restarts at 0/80 and climbs to 12/80. The cached XP is
// read when the first count ends, not when this is called.
void HomeLevel::LevelUpRank(const RankParameters& parameters, const RankParameters& nextParameters) {
    Fill(parameters.xpRequired, parameters.xpRequired, RANK_UP_FILL_SECONDS, [=, this] {
        ShowRankUpPopup(parameters, nextParameters);
        SetRank(0, nextParameters);
        UpdateRank(RankBarPort::Get().CachedXp(), nextParameters);
    });
}

void HomeLevel::LevelUpMaxRank(const RankParameters& parameters, const RankParameters& nextParameters) {
    Fill(parameters.xpRequired, parameters.xpRequired, RANK_UP_FILL_SECONDS, [=, this] {
        ShowRankUpPopup(parameters, nextParameters);
        SetRankMax(nextParameters);
    });
}

engine::SceneObject& HomeLevel::XpTarget() const {
    return _rankImage->Object();
}

bool HomeLevel::IsRankUpShowing() const {
    return _rankUpPopup && _rankUpPopup->Object().IsActive();
}

void HomeLevel::ShowRankUpPopup(const RankParameters& rankParameters, const RankParameters& nextParameters) {
    _rankUpPopup->Show(rankParameters.icon, nextParameters.icon);
}

void HomeLevel::ShowMedal(const RankParameters& parameters) {
    _xpBar->SetTone(theme::ToneOf(parameters.mainColor));
    _rankImage->SetSprite(parameters.icon);
}

void HomeLevel::Fill(int xp, int required, float seconds, std::function<void()> then) {
    if (IsOutOfUse()) {
        return;
    }
    FinishFilling();
    ShowReward();
    const auto total = static_cast<float>(required);
    // The bar works in fractions: 30 of 120 XP aims at 0.25, and as it passes 0.125 the text reads
    // 15/120. `required` must be above zero.
    _fillTween = _xpBar->TweenValue(static_cast<float>(xp) / total, seconds);
    _fillTween.OnStep(this, [=, this] {
        _xpBar->TextLabel().SetText(fmt::format("{}/{}", RoundToInt(_xpBar->Value() * total), required));
    });
    _fillTween.OnComplete(this, [=, this] {
        // Cleared before `then` runs, because `then` may start another count, which must not find
        // this one still in place.
        _fillTween = {};
        _xpBar->SetCount(xp, required);
        then();
        HideReward();
    });
}

void HomeLevel::FinishFilling() {
    // A rank-up's count starts another as it ends.
    while (IsFilling()) {
        // The tween is taken out of the member first, since its completion writes to _fillTween,
        // perhaps with a next count that the loop then finishes as well.
        std::exchange(_fillTween, {}).Complete();
    }
}

void HomeLevel::ShowReward() {
    // A fade-out that is still running would hide the text in the middle of the new count.
    Tween::KillAll(*_additionalPointsText);
    _additionalPointsText->Tinted(WHITE.WithAlpha(0)).SetVisible(true);
    ui::TweenAlpha(*_additionalPointsText, 1, FADE_SECONDS);
}

void HomeLevel::HideReward() {
    Tween::KillAll(*_additionalPointsText);
    ui::TweenAlpha(*_additionalPointsText, 0, FADE_SECONDS).OnComplete(this, [this] {
        _additionalPointsText->SetVisible(false);
    });
}

} // namespace game
