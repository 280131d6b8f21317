#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "engine/motion/Routine.h"
#include "home/widgets/SideTile.h"
#include "progression/offers/SpecialOfferRotation.h"

#include <optional>

namespace game {

class SpecialOfferTimer;

/// A side button of the home while a special offer runs: the offered character and the time left. It takes
/// its place in the column of side offers as it shows, leaves it as it hides, and hides itself at the
/// expiration. Its rectangle, the slot, is there only while it shows, so a column without it closes up.
class SpecialOfferSideButton : public engine::ui::Widget {
public:
    /// Again while shown: the countdown starts over towards the new expiration.
    void Show(engine::DateTime expiration, const SpecialOfferData& data);
    void Hide();
    bool IsShown() const { return _tile->IsIn(); }
    void CALLBACK_BUTTON_OnPurchasePressed() { Pressed.Fire(); }

    /// The offer opens its popup again.
    engine::Signal<> Pressed;

protected:
    /// `withOutline`: a dark rim around the character, left out for the skin that has one of its own.
    explicit SpecialOfferSideButton(bool withOutline) : _withOutline(withOutline) {}

private:
    void Build() override;
    void ShowSkin(int skinId);

    bool _withOutline;
    std::optional<SideTile> _tile;
    engine::Ref<engine::ui::Image> _skinIcon;
    engine::Ref<engine::ui::Image> _skinOutline;
    engine::Ref<SpecialOfferTimer> _timer;
    engine::RoutineHandle _leaving;
};

/// One version's button. It registers as it is made, since it waits hidden and is not switched on before its
/// offer asks for it; the newest is the one, so that a home built before the last one has gone finds its own.
template <class Self>
class SpecialOfferSideButtonOf : public SpecialOfferSideButton {
public:
    static inline engine::Ref<Self> Instance;

protected:
    explicit SpecialOfferSideButtonOf(bool withOutline) : SpecialOfferSideButton(withOutline) {
        Instance = static_cast<Self&>(*this);
    }
};

} // namespace game
