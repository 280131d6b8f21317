/*
 * Plays the opening of a sticker pack and reveals the sticker in it. Show picks the sticker and
 * runs the pack in, IdleAnimation waits for a tap, OpeningAnimation shakes the pack and
 * RevealAnimation brings in the sticker, header, stars, name and buttons on timed steps. _state
 * moves through Enter, Idle, Opening and Opened, and Next acts on taps only in Idle and Opened.
 * From Opened a tap either starts over with the next pack or closes the panel, whereupon a copy of
 * the sticker flies to a target outside it.
 */
#include "liveops/stickers/StickersPackOpeningPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/state/GameStateController.h"
#include "home/footer/FooterController.h"
#include "liveops/stickers/PurchaseStickersButton.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "liveops/stickers/StickerPackArt.h"
#include "ui_toolkit/theme/Theme.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr Vec2 PACK_SIZE = StickerPackArt::SIZE;
constexpr float STICKER_SIZE = 260;
constexpr float STAR_SIZE = 56;
constexpr float POP_SECONDS = 0.35f;
constexpr std::string_view VIDEO_PLACEMENT = "sticker_pack_opening";

// The pack's way in: from its start to the middle, growing from 0.15 and spinning two turns, in seconds.
constexpr float ENTER_SECONDS = 1;
constexpr float ENTER_DELAY = 0.2f;
constexpr float ENTER_SCALE = 0.15f;
constexpr float ENTER_TURNS_DEGREES = 720;
constexpr float BOB_SECONDS = 1;

// The burst: a shake of a second, then the reveal, timed from its start.
constexpr float SHAKE_SECONDS = 1;
constexpr float SQUASH_SECONDS = 0.35f;
constexpr float STICKER_SECONDS = 1;
constexpr float STICKER_TURN_DEGREES = -1080;
// The _AT times count from the start of RevealAnimation, which follows the one-second shake: the
// header comes 1 + 1.3 = 2.3 s after the tap.
constexpr float HEADER_AT = 1.3f;
/// The header drops in from this far above its place, in canvas units.
constexpr float HEADER_DROP = 100;
constexpr float NAME_AT = 2.1f;
constexpr float NAME_FROM_SCALE = 5;
constexpr float VIDEO_AT = 2.5f;
constexpr float COLLECT_AT = 2.7f;

// The closing flight.
constexpr float FLIGHT_SECONDS = 1.1f;
constexpr float FLIGHT_END_SCALE = 0.1f;

} // namespace

/// Where the sticker flies from, and how it lands on each target.
struct StickersPackOpeningPanel::Flight {
    Vec3 from;
    Sprite sprite;
};

struct StickersPackOpeningPanel::FlightLanding {
    /// Real seconds before it sets off.
    float delay;
    /// How much the target swells as it lands, and for how long, in seconds.
    float punch;
    // How long the flying copy takes to fade once it has landed; it is destroyed after that.
    float fadeSeconds;
};

namespace {

constexpr StickersPackOpeningPanel::FlightLanding FIRST_TARGET{0, 0.1f, 0.3f};
// Sets off 0.2 s late, swells the target by 0.2 for 0.2 s and fades in 0.2 s.
constexpr StickersPackOpeningPanel::FlightLanding SECOND_TARGET{0.2f, 0.2f, 0.2f};

/// Per rarity, the stars that pop and when, in seconds into the reveal; star 2 is the middle one.
struct StarPop {
    int star;
    float at;
};
// Indexed by rarity, 0 to 3. The star numbers are indices into _stars, from the left and counted
// from 0, so rarity 1 lights the middle one alone and rarity 2 the outer two.
const std::array<std::vector<StarPop>, 4> STAR_POPS{{
    {},
    {{1, 1.65f}},
    {{0, 1.65f}, {2, 1.75f}},
    {{0, 1.65f}, {1, 1.75f}, {2, 1.85f}},
}};

void SetState(GameState state) {
    GameStateController::Instance()->SetCurrentState(state);
}

// The object becomes active at once but has no size until the delay is over. Tweens already
// running on it are not ended here.
void Pop(SceneObject& object, float delay, Ease ease = Ease::OutBack) {
    object.SetActive(true);
    object.SetLocalScale(0);
    Tween::Scale(object, 1, POP_SECONDS).Delay(delay).Eased(ease);
}

} // namespace

void StickersPackOpeningPanel::Build() {
    Instance = this;
    Object().Add<ui::Canvas>(theme::POPUP_ORDER);
    theme::AddBackdrop(*this, "backdrop", theme::PURPLE);
    theme::AddSunburst(*this, "rays", 900, Color::Hex(0xFFFFFF, 0.35f)).At(0, 40);
    // Under everything else, so that the video button takes its own taps.
    _openButton = theme::AddTapArea(*this, "continue");
    static_cast<ui::Button&>(*_openButton).Clicked.Connect(this, [this] { Next(); });
    ui::Rect& stage = theme::AddRect(*this, "stage");
    // These three rects only mark places. The animations read their positions when they start, so
    // the pack's path is changed here and not in the tweens.
    _packStart = theme::AddRect(stage, "packStart").Sized(10, 10).At(ui::BOTTOM, {0, 80});
    _centerSocket = theme::AddRect(stage, "center").Sized(10, 10).At(0, 30);
    _idleSocket = theme::AddRect(stage, "idle").Sized(10, 10).At(0, 60);
    // The reveal is built before the pack, so the pack lies over the sticker it hides.
    BuildReveal(stage);
    BuildPack(stage);
    SetVisible(false);
}

void StickersPackOpeningPanel::BuildPack(ui::Rect& stage) {
    // The outer rect takes the moves, growth and shakes, and the face inside it takes the spin.
    // Both growth and spin work through scale, so on a single object they would overwrite each
    // other.
    _pack = theme::AddRect(stage, "pack").Sized(PACK_SIZE.x, PACK_SIZE.y).Free();
    _packFace = StickerPackArt::Add(*_pack, "foil");
    _tapToCollect = theme::AddWorldText(stage, "tapToOpen", Tr("TXT_STICKERS_TAP_OPEN"), 34)
                        .Wide(480)
                        .At(ui::BOTTOM, {0, 150});
}

void StickersPackOpeningPanel::BuildReveal(ui::Rect& stage) {
    _header = theme::AddColumn(stage, "header", 4).At(ui::TOP, {0, -128});
    _headerPicture = theme::AddImage(*_header, "picture").Sized(280, 140).KeepingAspect();
    _headerTitle = theme::AddWorldText(*_header, "collection", {}, 30).Wide(480);
    _particles = theme::AddRect(stage, "burst").Sized(STICKER_SIZE * 1.8f, STICKER_SIZE * 1.8f).At(0, 40);
    theme::AddSunburst(*_particles, "glow", STICKER_SIZE * 1.8f, theme::GOLD.light);
    _stickerImage = theme::AddIcon(stage, "sticker", {}, STICKER_SIZE).KeepingAspect().At(0, 40);
    const std::array<Vec2, 3> starPlaces{Vec2{-64, -120}, Vec2{0, -134}, Vec2{64, -120}};
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        _stars[i] = theme::AddIcon(stage, fmt::format("star{}", i + 1), theme::StarIcon(), STAR_SIZE)
                        .At(starPlaces[i].x, starPlaces[i].y);
    }
    _stickerName = theme::AddWorldText(stage, "name", {}, 42).Wide(500).At(0, -196);
    _rvButton = stage.Object().AddChild<StickerCollectionsRVButton>("video", std::string(VIDEO_PLACEMENT),
                                                                    [this] { _rvButton->SetVisible(false); });
    _rvButton->At(ui::BOTTOM, {0, 132});
    _collectText = theme::AddWorldText(stage, "tapToContinue", Tr("TXT_STICKERS_TAP_CONTINUE"), 28)
                       .Wide(480)
                       .At(ui::BOTTOM, {0, 72});
}

void StickersPackOpeningPanel::Show() {
    StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    std::string collectionId;
    const StickerData* sticker = controller ? controller->GetNextSticker(collectionId) : nullptr;
    // Leaves before anything is changed, so a call without a sticker to show leaves the game state
    // and the screen as they were.
    if (!sticker) {
        return;
    }
    SetState(GameState::StickerPackOpening);
    SetVisible(true);
    _packStart->SetVisible(true);
    // Show also runs straight after an opened sticker, so the last reveal has to be cleared first.
    // This puts the pack in the middle and hides it, which is why EnterAnimation, which places it
    // at its start, must come later.
    ClearAnimations(false);
    _particles->SetVisible(false);
    Initialize(*sticker, controller->GetStickerSprite(collectionId, sticker->stickerId),
               controller->GetHeaderSprite(collectionId));
    _headerTitle->SetText(Tr(controller->GetGraphic(collectionId).title));
    // Taps are ignored in this state, until the pack has arrived.
    _state = OpeningState::Enter;
    _openButton->SetVisible(true);
    EnterAnimation();
    // The routine of the last Show may still be running when packs follow one another; stopping it
    // first leaves only one to be stopped by Hide.
    _promoHider.Stop();
    _promoHider = StartRoutine(ServiceLocator::KeepSquarePromoHidden());
    if (OptimizationHelper::IsMainMenuV2Enabled() && FooterController::Instance) {
        FooterController::Instance->Select(FooterButtonType::Play, false);
    }
    OptimizationCustomEventTrackerWrapper::TrackNewItem(collectionId + "_" + sticker->stickerId,
                                                        "sticker_pack", "");
}

void StickersPackOpeningPanel::Initialize(const StickerData& data, Sprite stickerSprite,
                                          Sprite headerSprite) {
    _stickerImage->SetSprite(std::move(stickerSprite));
    _stickerName->SetText(Tr(data.stickerName));
    _headerPicture->SetSprite(std::move(headerSprite));
    // Kept for RarityAnimation, which needs it only once the pack has burst.
    _rarity = data.rarity;
}

void StickersPackOpeningPanel::SpinPack(float fromDegrees, float seconds, float delay) {
    // Turning about the upright axis, seen face on, is the face squeezed across by the cosine of the angle.
    _spin.Kill();
    _spin = Tween::Value(_packFace->Object(), fromDegrees, 0.0f, seconds,
                         [this](float degrees) {
                             // Only x changes, y and z keep their values. At 720 degrees the
                             // cosine is 1 and the face is full width, at 630 it is 0 and edge on,
                             // at 540 it is -1 and mirrored; ending at 0 degrees leaves it full
                             // width and the right way round.
                             Vec3 scale = _packFace->Object().LocalScale();
                             scale.x = std::cos(glm::radians(degrees));
                             _packFace->Object().SetLocalScale(scale);
                         })
                .Delay(delay)
                .Eased(Ease::OutQuad);
}

void StickersPackOpeningPanel::EnterAnimation() {
    SceneObject& pack = _pack->Object();
    pack.SetPosition(_packStart->Object().Position());
    _packStart->SetVisible(false);
    pack.SetActive(true);
    Tween::Move(pack, _centerSocket->Object().Position(), ENTER_SECONDS).Eased(Ease::OutQuad);
    pack.SetLocalScale(ENTER_SCALE);
    Tween::Scale(pack, 1, ENTER_SECONDS).Delay(ENTER_DELAY).Eased(Ease::OutBack);
    SpinPack(ENTER_TURNS_DEGREES, ENTER_SECONDS, ENTER_DELAY);
    // The spin and the growth end last, at 0.2 + 1 = 1.2 s, while the move is done after 1 s.
    // Going idle any earlier would cut them short, since IdleAnimation clears the pack's tweens.
    _spin.OnComplete(this, [this] {
        IdleAnimation();
        _state = OpeningState::Idle;
    });
}

void StickersPackOpeningPanel::IdleAnimation() {
    // Puts the pack exactly in the middle, so the endless bob runs between there and the idle
    // place, 30 units higher, a second each way.
    ClearAnimations(true);
    Tween::Move(_pack->Object(), _idleSocket->Object().Position(), BOB_SECONDS)
        .Eased(Ease::InOutSine)
        .Loops(FOREVER, Loop::Yoyo);
    Pop(_tapToCollect->Object(), 0);
}

// Handles a tap anywhere on the panel that no other button takes. While the pack is entering or
// bursting it does nothing, so quick taps neither skip the animation nor open a second pack.
void StickersPackOpeningPanel::Next() {
    if (_state == OpeningState::Idle) {
        OpeningAnimation();
        return;
    }
    if (_state != OpeningState::Opened) {
        return;
    }
    const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    // A further pack is shown without passing through Close, so the sticker just revealed makes no
    // flight in that case.
    if (controller && StickerCollectionsController::IsStickersPackReady() && !controller->IsCompleted() &&
        controller->CanDrawSticker()) {
        Show();
        return;
    }
    Close();
}

void StickersPackOpeningPanel::OpeningAnimation() {
    // Set before anything else, so that a second tap during the shake finds the panel busy.
    _state = OpeningState::Opening;
    if (StickerCollectionsController* controller = StickerCollectionsController::Instance.Get()) {
        // The controller is told at the tap, before the animation plays, not when the sticker
        // appears.
        controller->OpenPack();
    }
    // Ends the endless bob, which would pull against the shake, and hides the prompt to tap.
    ClearAnimations(true);
    SceneObject& pack = _pack->Object();
    Tween::ShakePosition(pack, Vec3(25), SHAKE_SECONDS, 25, 45).Eased(Ease::InQuint);
    VibrationUtils::Vibrate(VibrationType::Medium);
    SoundManager::PlaySound("Chest");
    // Both shakes last one second; the reveal hangs on the end of this one.
    Tween::ShakeScale(pack, Vec3(0.2f), SHAKE_SECONDS, 15, 90).Eased(Ease::InQuint).OnComplete(this, [this] {
        RevealAnimation();
    });
}

void StickersPackOpeningPanel::RevealAnimation() {
    SceneObject& pack = _pack->Object();
    // Flattens the pack to twice its width and no height in 0.35 s. Setting the scale to 0
    // afterwards removes the width too, and the light bursts from the same spot.
    Tween::Scale(pack, Vec3(2, 0, 1), SQUASH_SECONDS).OnComplete(this, [this] {
        _pack->Object().SetLocalScale(0);
        _particles->SetVisible(true);
        Pop(_particles->Object(), 0);
    });
    ui::Image& sticker = *_stickerImage;
    sticker.SetVisible(true);
    sticker.SetAlpha(0);
    ui::TweenAlpha(sticker, 1, STICKER_SECONDS);
    sticker.Object().SetLocalScale(0);
    Tween::Scale(sticker, 1, STICKER_SECONDS).Eased(Ease::OutBack).OnComplete(this, [] {
        VibrationUtils::Vibrate(VibrationType::Medium);
    });
    // Starts three turns back, at -1080 degrees, and turns by +1080, so it ends upright.
    sticker.Object().SetLocalRotation(Quat(glm::radians(Vec3(0, 0, STICKER_TURN_DEGREES))));
    Tween::LocalRotate(sticker, {0, 0, -STICKER_TURN_DEGREES}, STICKER_SECONDS)
        .Relative()
        .Eased(Ease::OutBack);
    SceneObject& header = _header->Object();
    // Read while the header is at rest and used as the end of its drop. The drop is over at 1.3 +
    // 0.35 = 1.65 s, before a tap can start another reveal at 2.85 s, so the place does not creep
    // upwards from pack to pack.
    const Vec3 place = header.LocalPosition();
    Step(HEADER_AT, [this, place] {
        _header->SetVisible(true);
        _header->Object().SetLocalPosition(place + Vec3(0, HEADER_DROP, 0));
        Tween::LocalMoveY(_header->Object(), place.y, POP_SECONDS).Eased(Ease::OutBack);
    });
    RarityAnimation();
    Step(NAME_AT, [this] {
        _stickerName->SetVisible(true);
        _stickerName->Object().SetLocalScale(NAME_FROM_SCALE);
        Tween::Scale(*_stickerName, 1, POP_SECONDS).Eased(Ease::OutQuad);
        _stickerName->SetAlpha(0);
        ui::TweenAlpha(*_stickerName, 1, POP_SECONDS);
    });
    Step(VIDEO_AT, [this] {
        Pop(_rvButton->Object(), 0);
        // Runs alongside the scale in Pop, with the same end and length, and carries the
        // completion. Taps count again from here, 2.5 + 0.35 = 2.85 s into the reveal.
        Tween::Scale(*_rvButton, 1, POP_SECONDS).Eased(Ease::OutBack).OnComplete(this, [this] {
            _state = OpeningState::Opened;
        });
    });
    Step(COLLECT_AT, [this] { Pop(_collectText->Object(), 0); });
}

void StickersPackOpeningPanel::RarityAnimation() {
    // Guards the table lookup: a rarity outside 0 to 3 shows no stars, and the rest of the reveal
    // goes on.
    if (_rarity < 0 || _rarity >= static_cast<int>(STAR_POPS.size())) {
        return;
    }
    for (const StarPop& pop : STAR_POPS[_rarity]) {
        ui::Image& star = *_stars[pop.star];
        Step(pop.at, [&star] { Pop(star.Object(), 0); });
    }
}

// Runs `step` after `at` seconds and keeps its handle, so that ClearAnimations and Hide can stop
// the steps still to come.
void StickersPackOpeningPanel::Step(float at, std::function<void()> step) {
    _steps.push_back(After(at, std::move(step)));
}

void StickersPackOpeningPanel::CancelSteps() {
    for (RoutineHandle& step : _steps) {
        step.Stop();
    }
    _steps.clear();
}

// Returns the stage to rest: pending steps stopped, the reveal hidden, and the pack upright, full
// size and in the middle. `pack` says whether the pack stays visible. The burst of light is not
// touched; Show hides that itself.
void StickersPackOpeningPanel::ClearAnimations(bool pack) {
    CancelSteps();
    for (Ref<ui::Widget> widget : std::initializer_list<Ref<ui::Widget>>{
             _stickerImage, _header, _stickerName, _tapToCollect, _rvButton, _collectText}) {
        widget->SetVisible(false);
    }
    for (const Ref<ui::Image>& star : _stars) {
        star->SetVisible(false);
    }
    _collectText->Object().SetLocalScale(1);
    SceneObject& packObject = _pack->Object();
    packObject.SetActive(pack);
    // The tweens must end before the pose is reset, or they would write over it on their next
    // update.
    Tween::KillAll(packObject);
    _spin.Kill();
    packObject.SetLocalRotation(NO_ROTATION);
    packObject.SetLocalScale(1);
    // A spin stopped halfway leaves the face narrow or mirrored.
    _packFace->Object().SetLocalScale(1);
    packObject.SetPosition(_centerSocket->Object().Position());
}

void StickersPackOpeningPanel::Close() {
    // Position and picture are copied before the panel hides, so the flight does not depend on the
    // panel's own sticker.
    const Flight flight{_stickerImage->Object().Position(), _stickerImage->GetSprite()};
    Hide();
    // The first target is used only while daily missions are off. Otherwise the second is looked
    // up now, at closing time; if there is no finder, no widget or no parent, the panel closes
    // without a flight.
    if (_postAnimationTarget && !Configs().dailyMissionsConfig.IsEnabled) {
        FlyStickerTo(flight, *_postAnimationTarget, _postAnimationTarget->Object(), FIRST_TARGET);
        return;
    }
    const Ref<ui::Widget> target2 = _findTarget2 ? _findTarget2() : Ref<ui::Widget>();
    SceneObject* parent = target2 ? target2->Object().Parent() : nullptr;
    if (parent) {
        // The button slides, so the sticker flies on the canvas beside it rather than inside it.
        FlyStickerTo(flight, *target2, *parent, SECOND_TARGET);
    }
}

// Flies a copy placed under `parent`, outside the hidden panel. The callbacks belong to the copy
// and use nothing of the panel. The end point is read once at the start, so a target that moves
// meanwhile is not followed.
void StickersPackOpeningPanel::FlyStickerTo(const Flight& flight, ui::Widget& target, SceneObject& parent,
                                            const FlightLanding& landing) {
    ui::Image& copy =
        theme::AddIcon(parent, "flyingSticker", flight.sprite, STICKER_SIZE).KeepingAspect().Free();
    SceneObject& object = copy.Object();
    object.SetPosition(flight.from);
    const float delay = landing.delay;
    Tween::Move(object, target.Object().Position(), FLIGHT_SECONDS)
        .Delay(delay)
        .Unscaled()
        .Eased(Ease::InBack);
    Tween::LocalRotate(object, {0, 0, 720}, FLIGHT_SECONDS)
        .Relative()
        .Delay(delay)
        .Unscaled()
        .Eased(Ease::Linear);
    // Held as a Ref and tested on landing, since the target may be gone after a second or more of
    // flight.
    Ref<ui::Widget> landingPlace = target;
    // Shrinks the 260-unit sticker to 26 units by the time it lands.
    Tween::Scale(object, FLIGHT_END_SCALE, FLIGHT_SECONDS)
        .Delay(delay)
        .Unscaled()
        .Eased(Ease::InQuint)
        .OnComplete(&copy, [&copy, landingPlace, landing] {
            if (landingPlace) {
                Tween::PunchScale(landingPlace->Object(), Vec3(landing.punch), landing.punch, 10, 1);
            }
            ui::TweenAlpha(copy, 0, landing.fadeSeconds).OnComplete(&copy, [&copy] {
                copy.Object().Destroy();
                // The copy is destroyed by now and must not be used below. The notification comes
                // only after the fade: 1.1 + 0.3 = 1.4 s after closing for the first target, 0.2 +
                // 1.1 + 0.2 = 1.5 s for the second.
                if (OptimizationHelper::IsMainMenuV2Enabled()) {
                    NotificationListener::Raise(badge::NEW_STICKER, true);
                }
            });
        });
}

// Stops the waiting steps so that none switches a widget back on after closing. The widgets keep
// their last look, which the next Show clears.
void StickersPackOpeningPanel::Hide() {
    _promoHider.Stop();
    CancelSteps();
    SetState(GameState::Home);
    SetVisible(false);
}

// Counts active stars, as unused ones are switched off here rather than made transparent. A star
// counts from the moment its step runs, even while it is still growing.
int StickersPackOpeningPanel::StarsShown() const {
    int shown = 0;
    for (const Ref<ui::Image>& star : _stars) {
        shown += star->Object().IsActiveSelf() ? 1 : 0;
    }
    return shown;
}

} // namespace game
