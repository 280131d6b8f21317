#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Label.h"

namespace game {

/// Counts down to a local time on a label.
class SpecialOfferTimer : public engine::Component {
public:
    explicit SpecialOfferTimer(engine::ui::Label& timerText) : _timerText(timerText) {}

    /// Starts afresh. `onTimeExpiration` may be empty, and is dropped with `owner`.
    void Initialize(engine::DateTime expiration, engine::Owner owner, std::function<void()> onTimeExpiration,
                    bool pulse = true);

private:
    void OnUpdate() override;
    void Pulse();

    engine::Ref<engine::ui::Label> _timerText;
    std::optional<engine::DateTime> _expiration;
    std::optional<std::int64_t> _shownSeconds;
    engine::Owner _owner;
    std::function<void()> _onTimerExpiration;
    bool _punchScale = true;
};

/// A popup's "Ends in" row: a clock, the words and the countdown, named "countdown", "endsIn" and "timer".
SpecialOfferTimer& AddCountdownRow(engine::SceneObject& parent, float spacing, float iconSize,
                                   float fontSize);

/// Marks where the second home's rank button puts its progress bar.
class HolesButtonProggressBarMarker : public engine::Component {};

} // namespace game
