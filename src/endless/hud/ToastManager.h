#pragma once

#include "engine/motion/Routine.h"
#include "engine/scene/SingletonMB.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace game {
namespace ui = engine::ui;
}

namespace game::endless {

class ToastCard;

/// The level-up toast: 2 s after the zoom begins, the new level's model pops up in a card that offers a
/// quarter of the requirement, paid to the balance by a tap on it.
class ToastManager final : public engine::SingletonMB<ToastManager, ui::Widget> {
public:
    /// One model a level, by name in the model library; level L shows entry (L - 1) mod n. The field's ring
    /// models, in the order of their levels.
    std::vector<std::string> objects;
    /// The card's scale once it has popped.
    float scale = 1;

    void Show();
    void Hide();
    /// A quarter of the requirement into the balance, saved at once.
    void AddScore();
    bool IsShowing() const;
    /// The model the toast shows, or -1 before any.
    int ShownModel() const { return _shown; }

private:
    void Build() override;
    void Pop();

    int _shown = -1;
    engine::Ref<ToastCard> _card;
    /// The new level's model, rendered into the card.
    engine::Ref<ui::Image> _rt;
    engine::RoutineHandle _pending;
};

} // namespace game::endless
