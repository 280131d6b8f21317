/*
 * Builds the card once, hidden, and passes its two taps on as signals, so that the owner decides
 * what they do. The owner fills it with ShowMap, then calls Open; after asking for a match it
 * calls AwaitStart, which blocks taps and watches the home for a refusal.
 */
#include "liveops/map_offers/SpecialMapPopup.h"

#include "engine/ui/Canvas.h"
#include "foundation/localization/LocalizationManager.h"
#include "home/HomeManager.h"
#include "liveops/common/TimerView.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float STAGE_HEIGHT = 288;
constexpr float PICTURE_SIZE = 232;
// Lifts the picture to leave room for the name. With its ring it is 232 + 2 * 6 = 244 high, so its
// top lies at 22 + 122 = 144, the very top of the 288 stage, and 44 units stay free at the foot.
constexpr float PICTURE_RISE = 22;
constexpr float FRAME_RING = 6;
/// The "no thanks" waits this long, so that a hurried tap does not throw the offer away unseen.
constexpr float DECLINE_DELAY = 2.5f;
constexpr float GROW_SECONDS = 0.35f;

} // namespace

void SpecialMapPopup::Build() {
    _popup = theme::AddPopup(*this, "popup", _texts.title, theme::GOLD);
    ui::Stack& card = _popup->Card();
    theme::AddText(card, "headline", _texts.headline).Wide(400);
    BuildStage(card);
    if (_withTimer) {
        BuildTimer(card);
    }
    _watch = theme::AddButton(card, "watch", Tr("TXT_MAP_OFFER_PLAY")).Sized(304, 88).Font(34).WithVideo();
    _watch->OnTap(this, [this] { Watch.Fire(); });
    _decline = theme::AddTextButton(card, "decline", Tr("TXT_RESULT_DECLINE"));
    _decline->OnTap(this, [this] { Decline.Fire(); });
    _popup->SetVisible(false);
}

void SpecialMapPopup::BuildStage(ui::Stack& card) {
    ui::Rect& stage = theme::AddRect(card, "stage").Sized(400, STAGE_HEIGHT);
    theme::AddSunburst(stage, "rays", 380).At(0, PICTURE_RISE);
    ui::Rect& frame = theme::AddRect(stage, "picture").Sized(PICTURE_SIZE).At(0, PICTURE_RISE);
    frame.Object().Add<ui::Mask>(28);
    theme::AddImage(frame, "ground", Shape{.color = theme::WELL, .bottomColor = Color::Hex(0xC9D8F2)});
    _picture = theme::AddImage(frame, "preview");
    // A child of the stage, not of the masked picture, whose mask would cut the ring off.
    theme::AddImage(stage, "frame", Shape{.radius = 30, .ring = FRAME_RING, .color = theme::GOLD.base})
        .Sized(PICTURE_SIZE + 2 * FRAME_RING)
        .At(0, PICTURE_RISE);
    _name = theme::AddHeading(stage, "name", "", 34).Wide(400).At(ui::BOTTOM);
}

void SpecialMapPopup::BuildTimer(ui::Stack& card) {
    ui::Stack& row = theme::AddRow(card, "countdown", 12);
    theme::AddIcon(row, "clock", theme::Glyph(Figure::Clock, theme::GOLD.light), 36);
    theme::AddText(row, "endsIn", Tr("TXT_SPECIAL_OFFER_ENDS_IN"));
    ui::Label& timer = theme::AddHeading(row, "timer", "00:00", 30);
    _timer = timer.Object().Add<TimerView>(timer);
}

void SpecialMapPopup::ShowMap(Sprite picture, const std::string& name) {
    _picture->SetSprite(std::move(picture));
    _name->SetText(name.empty() ? std::string() : Tr(name));
}

void SpecialMapPopup::Open() {
    _open = true;
    SetVisible(true);
    _popup->OpenGuarded();
    // A growth left from an earlier opening would bring the button in too soon. From here it stays
    // at nothing for 2.5 seconds and is full size at 2.85.
    _declineGrowth.Kill();
    _decline->Object().SetLocalScale(0);
    _declineGrowth = Tween::Scale(*_decline, 1, GROW_SECONDS).Delay(DECLINE_DELAY).Eased(Ease::OutBack);
}

void SpecialMapPopup::Close() {
    // The exchange makes a second Close do nothing, and IsOpen is false from here on.
    if (std::exchange(_open, false)) {
        _declineGrowth.Kill();
        _popup->Close();
    }
}

void SpecialMapPopup::SetInteractable(bool interactable) {
    _popup->Group().SetInteractable(interactable);
}

void SpecialMapPopup::AwaitStart(std::function<void()> refused) {
    SetInteractable(false);
    // A wait still going from an earlier request would call its own `refused` as well.
    _awaitingStart.Stop();
    _awaitingStart = StartRoutine(WaitForRefusal(std::move(refused)));
}

// Takes `refused` by value, since the routine outlives the call that started it and a reference
// would dangle.
Routine SpecialMapPopup::WaitForRefusal(std::function<void()> refused) {
    // The fast loading screen asks for the match a frame after it comes up.
    co_await NextFrame();
    // Asked any sooner, the home would not be committed yet, and that would pass for a refusal.
    co_await NextFrame();
    // A missing home is no refusal, so the wait goes on while there is none.
    co_await Until([] { return HomeManager::Instance && !HomeManager::Instance->IsCommitted(); });
    // Runs before taps return, so the owner has noted the refusal by the next tap.
    refused();
    SetInteractable(true);
}

} // namespace game
