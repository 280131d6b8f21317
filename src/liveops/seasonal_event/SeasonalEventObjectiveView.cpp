#include "liveops/seasonal_event/SeasonalEventObjectiveView.h"

#include "match/flow/hud/UICountdown.h"

#include "engine/core/Time.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/ports/SeasonalEventPort.h"
#include "foundation/wallet/CurrencyV2Panel.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr Color CANE_RED = Color::Hex(0xEE1C36);
constexpr Color CANE_RED_DARK = Color::Hex(0x9E0E25);
constexpr float FADE_SECONDS = 0.3f;

} // namespace

SeasonalEventObjectiveView::SeasonalEventObjectiveView(UICountdown* countdown) : _countdown(countdown) {}

void SeasonalEventObjectiveView::Build() {
    Sized(SIZE.x, SIZE.y);
    _group = Object().Add<ui::CanvasGroup>(0);
    // The canes' own red and white, so that it reads as the event's and not as one of the match's counters.
    const Shape ribbon{.radius = FULLY_ROUND,
                       .color = CANE_RED,
                       .bottomColor = CANE_RED_DARK,
                       .outline = 3,
                       .outlineColor = WHITE};
    theme::AddImage(*this, "ribbon", ribbon).Fill();
    ui::Label& text = theme::AddWorldText(*this, "objective", Tr("TXT_SEASONAL_MATCH_OBJECTIVE"), 20);
    text.SetStyle(theme::OutlinedStyle(20, CANE_RED_DARK));
    text.Fill({14, 4, 14, 4});
}

void SeasonalEventObjectiveView::OnStart() {
    SetVisible(SeasonalEventPort::Get().IsPlayingSeasonalEventMap());
}

void SeasonalEventObjectiveView::OnUpdate() {
    // The countdown's numbers and the balances that a break or a prize brings in take its place for a while.
    const bool covered = (_countdown && _countdown->IsShowing()) || CurrencyV2Panel::AnyOnScreen();
    _group->SetAlpha(MoveTowards(_group->Alpha(), covered ? 0.0f : 1.0f, Time::Delta() / FADE_SECONDS));
}

} // namespace game
