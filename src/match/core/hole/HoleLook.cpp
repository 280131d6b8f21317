// What a Hole shows: its skin, its labels and its decorations.

#include "engine/motion/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Opening.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "match/core/hole/Hole.h"
#include "match/core/hole/SkullEye.h"
#include "match/core/ports/MatchFlowPort.h"
#include "match/core/ports/RanksPort.h"
#include "match/core/skins/Skin.h"

namespace game {

using namespace engine;

namespace {

/// From the end of a name to the middle of the icon beside it.
constexpr float ICON_GAP = 0.95f;
/// More than there are holes of one level in a match, so that the level always comes first.
constexpr int ORDERS_PER_LEVEL = 64;

void Show(const Ref<Skin>& skin, bool shown) {
    if (skin) {
        skin->Object().SetActive(shown);
    }
}

} // namespace

// Both labels get the name, whichever is shown, so SetPseudoActive can swap them at any time.
void Hole::SetPseudo(std::string pseudo, Sprite flag) {
    _pseudo = std::move(pseudo);
    _flag = std::move(flag);
    references.pseudoText->text = references.pseudoTextImprovedMultiplayer->text = _pseudo;
    references.pseudoFlagImprovedMultiplayer->sprite = _flag;

    // Measured after the text is set. A name 4 wide puts the icons 2.95 from its middle, rank on
    // the left and flag on the right.
    const float side = references.pseudoText->Size().x / 2 + ICON_GAP;
    references.pseudoRankSprite->offset.x = references.pseudoRankSpriteImprovedMultiplayer->offset.x = -side;
    references.pseudoFlagImprovedMultiplayer->offset.x = side;
    SetPseudoActive();
}

// Shows the label with or without a flag, or neither. Icons are children of their text and vanish
// with it, while the parent stays active so that the kill count can still show.
void Hole::SetPseudoActive() {
    const bool withFlag = MatchFlowPort::Get().IsImprovedMultiplayerEnabled();
    references.pseudoObject->SetActive(true);
    references.pseudoText->Object().SetActive(!withFlag && _nameDrawnInWorld);
    references.pseudoTextImprovedMultiplayer->Object().SetActive(withFlag && _nameDrawnInWorld);
}

void Hole::SetNameDrawnInWorld(bool drawn) {
    if (std::exchange(_nameDrawnInWorld, drawn) != drawn) {
        SetPseudoActive();
    }
}

void Hole::SetRank(int rank) {
    const bool onStarRoad = OptimizationHelper::IsStarRoadEnabled();
    const Sprite icon =
        onStarRoad ? RanksPort::Get().StarRoadRankIcon(rank) : RanksPort::Get().RankIcon(rank - 1);
    for (const auto& badge : {references.pseudoRankSprite, references.pseudoRankSpriteImprovedMultiplayer}) {
        badge->sprite = icon;
        badge->Object().SetActive(onStarRoad || !Configs().generalConfig.DisableRank);
    }
}

void Hole::SetSkin(const SkinParameters& skin) {
    _skinParameters = skin;
    // The fresh skin becomes the current one whatever the mode, and knows nothing of the level
    // until SetSize tells it.
    _currentSkin = _normalSkin = skin.skinTemplate.make(*references.skinTransform);
    _currentSkin->SetSize(LevelRatio());
    references.pseudoText->style.color = references.pseudoTextImprovedMultiplayer->style.color =
        skin.shadowColor;

    SpriteRenderer& arrow = *references.directionTriangleSprite;
    arrow.Object().SetLocalPosition({0, HoleParts::MARKING_HEIGHT, skin.triangleDirectionOffset});
    arrow.tint = skin.triangleDirectionColor;

    SpriteRenderer& ring = *references.xpBarImage;
    ring.tint = skin.xpCircleColor;
    ring.Object().SetLocalScale(skin.xpCircleScale);
    ring.SetOrder(skin.xpCircleLayer);
    // The new skin's models have no drawing order yet.
    StackLook();
}

// Builds the skin only when its name changes. SetMode is what makes it the current one.
void Hole::SetSpecialSkin(const SkinTemplate& skinTemplate) {
    if (!_specialSkin || _specialSkinName != skinTemplate.name) {
        _specialSkinName = skinTemplate.name;
        _specialSkin = skinTemplate.make(*references.skinTransform);
        StackLook();
    }
}

void Hole::SetMode(HoleModeEnum newMode) {
    if (std::exchange(_holeMode, newMode) == newMode) {
        return;
    }
    const bool isNormal = newMode == HoleModeEnum::NormalMode;
    Show(_normalSkin, isNormal);
    Show(_specialSkin, !isNormal);
    // The pit and the XP ring vanish for a weak opponent and return in normal mode. The other
    // modes leave them as they were.
    if (isNormal || newMode == HoleModeEnum::WeakOpponentMode) {
        references.models->SetActive(isNormal);
    }
    // Without a special skin this is null, and the hole has no current skin until it is normal
    // again.
    if ((_currentSkin = isNormal ? _normalSkin : _specialSkin)) {
        _currentSkin->PlayFX();
        _currentSkin->SetSize(LevelRatio());
    }
    StackLook();
}

void Hole::StackLook() {
    // The player's over a bot of its level, and between bots the lower id, so that the order never flickers.
    const int tieBreak =
        _isLocalPlayer ? ORDERS_PER_LEVEL - 1 : ORDERS_PER_LEVEL - 2 - _playerId % (ORDERS_PER_LEVEL - 1);
    // Level 3 gives the player 1 + 192 + 63 = 256 and bot 1 254. The lowest order at level 4 is
    // 257, so a higher level wins over any tie-break.
    const int order = 1 + _level * ORDERS_PER_LEVEL + tieBreak;
    Opening& opening = *references.models->Get<Opening>();
    opening.order = order;
    opening.lining = _currentSkin ? _currentSkin->lining : CLEAR;
    // The skin's models share the order of the pit, so that both lie over a smaller hole together.
    for (ModelRenderer* renderer : references.skinTransform->GetAllInChildren<ModelRenderer>(Search::All)) {
        renderer->material.order = order;
    }
}

void Hole::ShowXp(float share) {
    references.xpBarImage->fill.amount = share;
}

void Hole::ShowCrown(bool shown) {
    if (references.crownObject->IsActiveSelf() != shown) {
        references.crownObject->SetActive(shown);
    }
}

// The animator's "Hunt" bool fades the skull in, and the eye is given the target to follow.
void Hole::PlayHuntMode(SceneObject& target) {
    if (references.HuntSkullHolder) {
        references.HuntSkull->SetBool("Hunt", true);
        references.HuntSkullEye->Enable(target);
    }
}

void Hole::StopHuntMode() {
    if (references.HuntSkullHolder) {
        references.HuntSkull->SetBool("Hunt", false);
        references.HuntSkullEye->Disable();
    }
}

// Only bots react to the visibility check. The player's hole keeps the value it had, which starts
// as true.
void Hole::OnVisible() {
    isVisible = isVisible || !_isLocalPlayer;
}

void Hole::OnInvisible() {
    isVisible = isVisible && _isLocalPlayer;
}

// Runs on each SetSize. A bot that grows where the player cannot see it is credited with a kill,
// to explain its new size. Bots start as visible, so sizes set before the check first reports them
// out of sight do not count.
void Hole::CountPseudoKill() {
    if (_isLocalPlayer || isVisible) {
        return;
    }
    ++pseudoKills;
    // The number goes up even when these conditions keep the label hidden.
    if (FeatureManager::Config().EmphasizeKills &&
        OptimizationHelper::HasPlayed(Configs().emphasizeKillsConfig.FirstTimeAppearance) &&
        MatchFlowPort::Get().ShowsKillsOnHoles()) {
        references.killCountObject->SetActive(true);
        references.killCountText->text = std::to_string(pseudoKills);
    }
}

} // namespace game
