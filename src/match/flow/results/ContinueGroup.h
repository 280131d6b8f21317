#pragma once

#include "engine/ui/Canvas.h"
#include "ui_toolkit/theme/Buttons.h"

namespace game {

/// The ways on from an end screen: `continue`, or `double` for a video. It takes one tap in all.
class ContinueGroup final : public ui::Placeable<ContinueGroup> {
public:
    enum class Offer {
        /// The video replaces the plain continue, with `decline` under it; not for a reward of 1.
        Instead,
        Beside
    };

    explicit ContinueGroup(Offer offer) : _offer(offer) {}

    engine::Signal<> Continued;
    engine::Signal<> Doubled;

    /// Offers what suits the match's reward, and fades in. Taps count once it is fully there.
    void Show(float delay);

private:
    void Build() override;
    void Choose(engine::Signal<>& choice);

    Offer _offer;
    engine::Ref<ui::CanvasGroup> _group;
    engine::Ref<theme::Button> _continue;
    engine::Ref<theme::Button> _double;
    engine::Ref<theme::Button> _decline;
};

/// A gold button with the mark of what it costs: a video or a ticket.
theme::Button& AddVideoButton(engine::SceneObject& parent, std::string name, std::string text);
/// Markup: "+20" and that icon.
std::string RewardText(int amount);

} // namespace game
