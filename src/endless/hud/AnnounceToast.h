#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/SingletonMB.h"
#include "engine/ui/Widget.h"

namespace game {
namespace ui = engine::ui;
}

namespace game::endless {

class ToastCard;

/// "Screen cleared!": shown at most once a level, it offers a quarter of the requirement as stars, paid to
/// the balance by a tap on it.
class AnnounceToast final : public engine::SingletonMB<AnnounceToast, ui::Widget> {
public:
    /// Cleared by Show, set again at each level-up.
    bool canShow = true;
    /// The card's scale once it has popped.
    float scale = 1;

    void Show();
    void Hide();
    /// A quarter of the requirement into the balance, saved at once.
    void AddScore();
    bool IsShowing() const;

private:
    void Build() override;

    engine::Ref<ToastCard> _card;
    engine::RoutineHandle _pendingHide;
};

} // namespace game::endless
