/*
 * Slides a balance pill in from the right edge and out again after a pause. Each Show restarts
 * that pause, so a run of pickups keeps the pill in.
 */
#include "endless/hud/CurrencyPanel.h"

#include "endless/core/Utility.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetTweens.h"

namespace game::endless {

using namespace engine;

void CurrencyPanel::Build() {
    _pill = theme::AddCounter(*this, "pill", _icon, "0").Fill();
    // Its right edge on the screen's; out, it lies wholly beyond.
    Sized(SIZE.x, SIZE.y).At(ui::TOP_RIGHT, {OutX(), -_top});
}

void CurrencyPanel::Show(std::int64_t balance) {
    _pendingHide.Stop();
    _pill->SetText(Utility::ToShortString(balance));
    _in = true;
    _slide.Kill();
    // Starts from wherever the pill is, so one caught sliding out turns back without a jump.
    _slide = ui::TweenAnchoredX(*this, -MARGIN, _slideIn).Eased(Ease::OutCubic);
    _pendingHide = After(SHOWN_SECONDS, [this] { Hide(); });
}

void CurrencyPanel::Hide() {
    _pendingHide.Stop();
    _in = false;
    _slide.Kill();
    _slide = ui::TweenAnchoredX(*this, OutX(), 0.3f).Eased(Ease::InCubic);
}

} // namespace game::endless
