/*
 * Draws one chest and plays its opening as a chain of timed steps: the key flies in, the chest
 * bursts, the prize appears, and an XP amount is reported back for its flight. Initialize comes
 * first and resets the widgets, so the same slot serves one session after another. A tap only
 * calls the stored handler; the slot counts as opened once that handler answers with Redeem. The
 * two free functions here give prizes their picture and XP its icon, for the slots and the panel
 * alike.
 */
#include "liveops/chest_room/ChestroomSlot.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "match/core/skins/SkinManager.h"
#include "progression/characters/CharactersController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

// The chest, drawn in wood and gold.
constexpr Color WOOD = Color::Hex(0xA4582A);
constexpr Color LID = Color::Hex(0xC96E34);
constexpr Color BAND = Color::Hex(0xD67A08);
constexpr Color SHADOW = Color::Hex(0x0E1438, 0.22f);
constexpr Vec2 CHEST_SIZE{112, 100};

/// A closed chest rises this far, in canvas units, into its place.
constexpr float RISE = 24;
constexpr float RISE_SECONDS = 0.3f;
/// The key grows as it leaves and shrinks into the lock at the end.
constexpr float KEY_GROWTH = 2;
// Two whole turns, so the key lands at the angle it has at 0 degrees.
constexpr float KEY_TURN_DEGREES = 720;
// The shrink ends at 1.3 + 0.2 = 1.5 seconds, exactly KEY_FLIGHT_SECONDS. Change these together.
constexpr float KEY_SHRINK_AT = 1.3f;
constexpr float KEY_SCALE_SECONDS = 0.2f;
/// The key's path bends through a point this far above the straight line.
constexpr float KEY_ARC = 120;
constexpr float SHAKE_DEGREES = 18;

// Offsets are measured up from the bottom edge of the chest: the body, 54 tall at 4, ends at 58,
// where the lid begins.
ui::Image& AddShape(SceneObject& parent, std::string name, Corners corners, Color color, Vec2 size,
                    Vec2 bottomOffset) {
    return theme::AddImage(parent, std::move(name), Sprite::Rounded(corners, color))
        .Sized(size.x, size.y)
        .At(ui::BOTTOM, bottomOffset);
}

} // namespace

const SkinParameters* LookOfPrize(const ChestroomPrize& prize) {
    if (!prize.IsSkin()) {
        return nullptr;
    }
    // Star road prizes are looked up among the characters, by way of their id. If the controller
    // is absent, the index is looked up among the skins instead.
    if (OptimizationHelper::IsStarRoadEnabled() && CharactersController::Instance) {
        const std::string id = CharactersController::Instance->GetCharacterIdFromIndex(prize.skinIndex);
        return CharactersController::Instance->GetCharacter(id);
    }
    return SkinManager::Instance ? SkinManager::Instance->GetSkinWithIndex(prize.skinIndex) : nullptr;
}

Sprite ChestroomXpIcon() {
    if (OptimizationHelper::IsStarRoadEnabled()) {
        // Without a ServiceLocator the theme's own crown stands in, so the star road still gets a
        // crown icon.
        return ServiceLocator::Instance ? ServiceLocator::Instance->crownIcon : theme::CrownIcon();
    }
    return theme::StarIcon();
}

void ChestroomSlot::Build() {
    Sized(SIZE.x, SIZE.y);
    theme::AddPatch(*this, "well", theme::WELL, 20).Fill();
    _openingParticle = theme::AddSunburst(*this, "burst", SIZE.x * 1.6f).Hidden();
    // A group, so that Burst can fade all the chest's shapes with one alpha. The resting height of
    // 2 is repeated in Initialize and must match it.
    _chest = theme::AddGroup(*this, "chest").Sized(CHEST_SIZE.x, CHEST_SIZE.y).At(ui::CENTER, {0, 2});
    BuildChest(*_chest);
    _xpGo = theme::AddColumn(*this, "xp", 0).At(ui::CENTER).GetRect();
    _coinIcon = theme::AddIcon(*_xpGo, "icon", ChestroomXpIcon(), 56);
    _prize = theme::AddHeading(*_xpGo, "amount", "", 30);
    _skinIcon = theme::AddIcon(*this, "skin", {}, 96).At(ui::CENTER);
}

void ChestroomSlot::BuildChest(SceneObject& parent) {
    theme::AddImage(parent, "shadow", Sprite::Circle(SHADOW)).Sized(110, 18).At(ui::BOTTOM, {0, -4});
    AddShape(parent, "body", Corners(4, 4, 14, 14), WOOD, {104, 54}, {0, 4});
    AddShape(parent, "lid", Corners(30, 30, 4, 4), LID, {104, 40}, {0, 58});
    AddShape(parent, "bandLeft", 3, BAND, {12, 94}, {-30, 4});
    AddShape(parent, "bandRight", 3, BAND, {12, 94}, {30, 4});
    AddShape(parent, "rim", 4, theme::GOLD.base, {110, 10}, {0, 54});
    // Kept because KeySocket reads its position as the end point of the key's flight.
    _lock = &AddShape(parent, "lock", 7, theme::GOLD.light, {28, 32}, {0, 40});
    theme::AddImage(*_lock, "keyhole", Sprite::Circle(theme::NAVY)).Sized(9, 9).At(ui::CENTER, {0, 3});
}

void ChestroomSlot::Initialize(float delay, ClickedHandler onChestClicked) {
    _onChestClicked = std::move(onChestClicked);
    _redeemed = false;
    _shown.reset();
    SetInteractable(true);
    _xpGo->SetVisible(false);
    _skinIcon->SetVisible(false);
    _openingParticle->SetVisible(false);
    // Burst fades the chest to 0, so a reused slot would stay invisible without this.
    _chest->SetAlpha(1);
    SceneObject& chest = *_chest;
    // Killed before the values below are set, or a tween left from the last session could
    // overwrite them.
    Tween::KillAll(chest);
    chest.SetLocalScale(0);
    chest.SetLocalRotation(NO_ROTATION);
    // Starts at 2 - 24 = -22 and climbs back to the resting 2.
    _chest->GetRect().SetAnchoredY(2 - RISE);
    ui::TweenAnchoredY(_chest->GetRect(), 2, RISE_SECONDS).Delay(delay).Eased(Ease::OutBack);
    // The handle is kept so that ShakeAnimation can tell the chest is still rising.
    _chestTween = Tween::Scale(chest, 1, RISE_SECONDS).Delay(delay).Eased(Ease::OutCirc);
}

// Does not mark the chest as opened: if the room refuses the tap, for want of a key for example,
// the chest stays closed and can be tapped again.
void ChestroomSlot::OnClicked() {
    if (!_redeemed && _onChestClicked) {
        _onChestClicked(*this);
    }
}

Vec3 ChestroomSlot::KeySocket() const {
    return _lock->Object().Position();
}

void ChestroomSlot::Redeem(const ChestroomPrize& prize, SceneObject& key, CompletedHandler onComplete) {
    // Set before the key takes off, so a second tap during the flight is refused and the room
    // already counts this chest as opened.
    _redeemed = true;
    _shown = prize;
    SetInteractable(false);
    _skinIcon->SetVisible(false);
    if (prize.IsSkin()) {
        const SkinParameters* look = LookOfPrize(prize);
        _skinIcon->SetSprite(look ? look->skinIcon : Sprite());
    } else {
        _coinIcon->SetSprite(ChestroomXpIcon());
        _prize->SetText(std::to_string(prize.currencyValue));
    }
    FlyKey(key);
    // The key is held by Ref and tested because the room destroys flying keys when it is left. The
    // prize is captured by value, as the caller's variable is gone when the timer fires.
    After(KEY_FLIGHT_SECONDS, [this, flying = Ref<SceneObject>(key), prize, onComplete] {
        if (flying) {
            flying->Destroy();
        }
        Burst(prize, onComplete);
    });
}

void ChestroomSlot::FlyKey(SceneObject& key) {
    const Vec3 from = key.Position();
    const Vec3 to = KeySocket();
    // Half way between the ends, then raised by 120: from (0, 0) to (100, 200) the path bends
    // through (50, 220).
    const Vec3 middle = (from + to) * 0.5f + Vec3(0, KEY_ARC, 0);
    Tween::Path(key, {middle, to}, KEY_FLIGHT_SECONDS).Eased(Ease::Linear);
    Tween::Value(key, 0.0f, KEY_TURN_DEGREES, KEY_FLIGHT_SECONDS, [&key](float degrees) {
        key.SetLocalRotation(FromEuler({0, 0, degrees}));
    }).Eased(Ease::Linear);
    Tween::ScaleX(key, KEY_GROWTH, KEY_SCALE_SECONDS);
    Tween::ScaleY(key, KEY_GROWTH, KEY_SCALE_SECONDS);
    Tween::ScaleX(key, 1, KEY_SCALE_SECONDS).Delay(KEY_SHRINK_AT);
    Tween::ScaleY(key, 1, KEY_SCALE_SECONDS).Delay(KEY_SHRINK_AT);
}

void ChestroomSlot::Burst(const ChestroomPrize& prize, CompletedHandler onComplete) {
    SceneObject& chest = *_chest;
    // A shake may be under way when the key lands; it is stopped and the chest set upright before
    // it swells.
    Tween::KillAll(chest);
    chest.SetLocalRotation(NO_ROTATION);
    Tween::Scale(chest, 1.2f, 0.5f).Eased(Ease::OutBounce);
    ui::TweenAlpha(*_chest, 0, 0.25f).Delay(BURST_AT);
    After(BURST_AT, [this] { PlayParticles(); });
    // A skin has no amount to send to the rank icon, so this branch ends without calling
    // onComplete.
    if (prize.IsSkin()) {
        ScaleAnimation(*_skinIcon, PRIZE_AT);
        return;
    }
    _xpGo->SetVisible(true);
    _coinIcon->Object().SetLocalScale(0);
    _prize->Object().SetLocalScale(0);
    ScaleAnimation(*_coinIcon, PRIZE_AT);
    ScaleAnimation(*_prize, AMOUNT_AT);
    if (onComplete) {
        // All delays here count from the key's landing: burst at 0.9, icon at 1.3, amount at 1.6,
        // and this flight at 2.1 seconds.
        After(FLIGHT_TO_RANK_AT,
              [this, amount = prize.currencyValue, onComplete] { onComplete(amount, Object()); });
    }
}

// Sound and vibration are started here rather than in Burst, so they coincide with the sunburst
// and not with the key's landing.
void ChestroomSlot::PlayParticles() {
    _openingParticle->SetVisible(true);
    Tween::Scale(*_openingParticle, 1, 0.4f).From(0).Eased(Ease::OutBack);
    VibrationUtils::Vibrate(VibrationType::Medium);
    SoundManager::PlaySound("Chest");
}

void ChestroomSlot::ScaleAnimation(SceneObject& graphic, float delay) {
    graphic.SetActive(true);
    // The graphic is active from now on, so scale 0 is what keeps it unseen until the delay has
    // passed.
    graphic.SetLocalScale(0);
    Tween::Scale(graphic, 1, 0.4f).Delay(delay).Eased(Ease::OutBack);
}

void ChestroomSlot::ShakeAnimation(float delay) {
    // Skips a chest that is opened, rising or already shaking, so two tweens do not pull at its
    // rotation.
    if (_redeemed || _chestTween.IsActive()) {
        return;
    }
    _chestTween = Tween::PunchRotation(*_chest, {0, 0, SHAKE_DEGREES}, 0.3f, 10, 1).Delay(delay);
}

} // namespace game
