/*
 * Brings the second home's rank button, or just its bar, into view for an XP flight. With no
 * footer visible the button slides in; with one, the bar is laid over the footer's marker, or the
 * button is put straight in place if there is no marker. Hide returns the bar to the button before
 * taking it off screen. A game state change asks for a hide, which the base class puts off while
 * tokens fly.
 */
#include "progression/characters_unlocking/HolesButtonControllerV2.h"

#include "engine/scene/World.h"
#include "foundation/screen/AspectRatioUtility.h"
#include "foundation/services/App.h"
#include "foundation/state/GameStateController.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "match/core/skins/SkinManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// Anchored at the bottom left, over the footer's top edge and left of Play.
constexpr Vec2 IN_PHONE{8, 184};
constexpr Vec2 IN_TABLET{24, 184};
constexpr float OUT_X = -(HolesButtonControllerV2::SIZE.x + 24);
constexpr float SLIDE_SECONDS = 0.4f;
/// Tokens leave a little after the reward's own delay.
constexpr float FLIGHT_DELAY = 0.2f;
constexpr float ICON_SIZE = 60;
constexpr Vec2 BAR_SIZE{HolesButtonControllerV2::SIZE.x - 16, 24};

GameStateController* States() {
    return GameStateController::Instance();
}

bool FooterShows() {
    // Without a controller the footer counts as hidden, so Show and Hide slide.
    return States() && States()->IsFooterVisible();
}

/// Sizes and moves `rect` over that area of the screen, whichever canvas each is on.
void CoverOnScreen(ui::Rect& rect, const Rect& area) {
    // Both corners are converted to local space, which takes out a difference in scale between the
    // canvases.
    rect.SetSize(glm::abs(rect.ToLocal(area.max) - rect.ToLocal(area.min)));
    // Moving by the distance between centres works for any pivot. The size must be set first,
    // since resizing can shift the centre.
    rect.SetScreenPosition(rect.ScreenPosition() + area.Center() - rect.ScreenCenter());
}

} // namespace

void HolesButtonControllerV2::Build() {
    RankButton::Build();
    Sized(SIZE.x, SIZE.y);
    Face().Fill();
    _skinIcon = theme::AddIcon(Face().Face(), "character", {}, ICON_SIZE).At(ui::TOP, {0, -8});
    Bar().Sized(BAR_SIZE.x, BAR_SIZE.y).At(ui::BOTTOM, {0, 14});
    // The base class still writes the count, but it is not seen here.
    Bar().TextLabel().SetVisible(false);
}

void HolesButtonControllerV2::OnCreate() {
    RankButton::OnCreate();
    Instance = this;
    // Read before any Show can move the bar to the tab; ResetBar depends on it.
    _defaultProgressBarPosition = Vec2(Bar().GetRect().AnchoredPosition());
    GetRect().SetAnchoredPosition(OutPosition(AspectRatioUtility::IsTablet()));
}

void HolesButtonControllerV2::OnEnable() {
    States()->OnGameStateChange.Connect(this, [this] { Hide(); });
}

void HolesButtonControllerV2::OnDisable() {
    if (States()) {
        States()->OnGameStateChange.Disconnect(this);
    }
}

void HolesButtonControllerV2::SetIcon(Sprite icon) {
    _skinIcon->SetSprite(std::move(icon));
}

void HolesButtonControllerV2::OnRankShown(int /*rank*/) {
    // The icon follows the selected skin, not the rank. If no skin is found, the icon stays as it
    // was.
    const SkinParameters* skin =
        SkinManager::Instance && App::Instance
            ? SkinManager::Instance->GetSkinWithIndex(App::Instance->currentSkinIndex)
            : nullptr;
    if (skin) {
        SetIcon(skin->skinIcon);
    }
}

SceneObject& HolesButtonControllerV2::FlightTarget() const {
    // The bar is the target because Show may have moved it to the tab, and the tokens must land
    // there.
    return Bar().Object();
}

bool HolesButtonControllerV2::TakesFlights() const {
    // In the popup's state AddXp still records the XP as shown, so a refused flight is not made up
    // later.
    return !States() || States()->CurrentState() != GameState::CharactersPopup;
}

float HolesButtonControllerV2::FlightDelay(float delay) const {
    return delay + FLIGHT_DELAY;
}

Vec2 HolesButtonControllerV2::InPosition() const {
    return AspectRatioUtility::IsTablet() ? IN_TABLET : IN_PHONE;
}

Vec2 HolesButtonControllerV2::OutPosition(bool tablet) const {
    // Both heights are 184, so either argument gives (-112, 184).
    return {OUT_X, (tablet ? IN_TABLET : IN_PHONE).y};
}

void HolesButtonControllerV2::Show() {
    if (!BeginShow()) {
        return;
    }
    // A slide still running would overwrite the positions set directly below.
    _slide.Kill();
    if (!FooterShows()) {
        Slide(InPosition(), Ease::OutBack, nullptr);
    } else if (const auto* marker = World::Find<HolesButtonProggressBarMarker>()) {
        // The bar goes to the footer's Holes tab, at the size of the tab's own, and the button stays out of
        // sight; the tokens fly to the tab.
        GetRect().SetAnchoredPosition(OutPosition(false));
        // Done after the button has moved: the bar is its descendant and would be dragged off the
        // tab.
        CoverOnScreen(Bar().GetRect(), marker->Object().GetOrAdd<ui::Rect>().ScreenArea());
    } else {
        ResetBar();
        GetRect().SetAnchoredPosition(InPosition());
    }
}

void HolesButtonControllerV2::ResetBar() {
    Bar().Sized(BAR_SIZE.x, BAR_SIZE.y);
    Bar().GetRect().SetAnchoredPosition(_defaultProgressBarPosition);
}

void HolesButtonControllerV2::Hide() {
    if (!BeginHide()) {
        return;
    }
    _slide.Kill();
    ResetBar();
    const Vec2 out = OutPosition(AspectRatioUtility::IsTablet());
    if (FooterShows()) {
        GetRect().SetAnchoredPosition(out);
        // No slide runs here to call it, and BeginHide refuses while a hide is marked as running.
        EndHide();
        return;
    }
    Slide(out, Ease::OutQuad, [this] { EndHide(); });
}

void HolesButtonControllerV2::Slide(Vec2 to, Ease ease, std::function<void()> then) {
    // Both callers kill the previous slide before they come here.
    _slide = ui::TweenAnchored(*this, to, SLIDE_SECONDS).Eased(ease);
    if (then) {
        _slide.OnComplete(this, std::move(then));
    }
}

} // namespace game
