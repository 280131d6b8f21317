#pragma once

#include "engine/core/Static.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace game {

/// The popups on show, the last one on top. Only the top one wears its cover (its dim and its title): the
/// others' would darken the screen twice and stick out around it.
class PopupStack final {
public:
    struct Cover {
        engine::Ref<engine::ui::Widget> popup;
        engine::Ref<engine::ui::Widget> dim;
        engine::Ref<engine::ui::Widget> ribbon;
    };

    /// When it is switched on; a popup already listed goes to the top.
    static void Push(Cover cover);
    /// When it is switched off; the one below it takes its cover back.
    static void Remove(const engine::ui::Widget& popup);
    /// None when no popup is on show.
    static const engine::ui::Widget* Top();

private:
    static void Refresh();

    static inline engine::Static<std::vector<Cover>> _covers;
};

} // namespace game
