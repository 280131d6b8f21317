/*
 * Lays a prize icon beside two lines of text, then fills and animates them on each call to Show.
 * Show writes its values first and queues the motion after, and the count's callback rewrites the
 * reward text as the number climbs. SetShining works on any icon whose parent also holds children
 * named "rays" and "glow".
 */
#include "match/flow/results/PlaceBanner.h"

#include "engine/core/Collections.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/flow/results/ContinueGroup.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// The podium's prizes. Off it nothing shines: a place that won no medal reads as the defeat it is.
constexpr std::array PRIZES{"🏆", "🥈", "🥉"};
constexpr const char* OFF_PODIUM = "😵";
constexpr float POP_SECONDS = 0.4f;

} // namespace

void SetShining(ui::Image& reward, bool shines) {
    for (const char* shine : {"rays", "glow"}) {
        reward.Object().Parent()->FindChild(shine)->SetActive(shines);
    }
}

void PlaceBanner::Build() {
    Sized(480, 160);
    auto& row = theme::AddRow(*this, "row", 8).Fill();
    _prize = theme::AddReward(row, "prize", {}, 160);
    auto& texts = theme::AddColumn(row, "texts", 0);
    _rankText = theme::AddWorldText(texts, "place", "", 46);
    _rewardText = theme::AddTitle(texts, "reward", "", 52);
}

void PlaceBanner::Show(int position, int reward, float delay) {
    const bool isOnPodium = position < PODIUM;
    // PRIZES has one entry for each of the PODIUM places, so the two change together: position 2
    // takes the last medal, position 3 the glum face.
    _prize->SetSprite(theme::Emoji(isOnPodium ? PRIZES[position] : OFF_PODIUM));
    SetShining(*_prize, isOnPodium);
    _rankText->SetText(Tr(fmt::format("TXT_GAME_POSITION_{}", position)));
    _rewardText->SetVisible(!Configs().generalConfig.DisableRank);
    _rewardText->SetText(RewardText(0));
    const auto showReward = [this](int shown) { _rewardText->SetText(RewardText(shown)); };
    // A joined tween runs beside the one before it: the banner pops while the reward counts, then
    // both punches follow.
    Sequence(this)
        .AppendInterval(delay)
        .Append(Tween::Scale(*this, 1, POP_SECONDS).From(0).Eased(Ease::OutBack))
        .Join(Tween::Value(this, 0, reward, POP_SECONDS, showReward))
        .Append(Tween::PunchScale(*_rewardText, Vec3(0.25f), 0.4f, 4))
        .Join(Tween::PunchRotation(*_prize, {0, 0, 14}, 0.8f, 6));
}

} // namespace game
