#pragma once

#include "ui_toolkit/theme/Popup.h"

#include <optional>

namespace game {

/// The offer to play again at once, and bigger for a video. It starts hidden, and takes one answer.
class RevengePanel final : public ui::Placeable<RevengePanel> {
public:
    engine::Signal<> Accepted;
    engine::Signal<> Declined;

    /// What to say to a player who finished so; none when they are not to get the offer. `position` counts
    /// from 0.
    static std::optional<std::string> MessageFor(bool eaten, int position);

    void Show(std::string message);

private:
    void Build() override;

    engine::Ref<theme::Popup> _popup;
    engine::Ref<ui::Label> _revengeText;
};

} // namespace game
