#pragma once

#include "engine/render/paint/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/state/GameState.h"
#include "home/widgets/SideTile.h"

#include <functional>
#include <optional>

namespace game {

/// A side tile of the home that stands in sight while the home is in front, slides away under every other
/// screen, and may wear a badge.
class HomeSideButton : public engine::ui::Placeable<HomeSideButton> {
public:
    struct Look {
        std::string name;
        engine::Sprite icon;
        std::string caption;
        const theme::Tone* tone;
        /// -1 for the left column, 1 for the right.
        int side;
    };

    /// `tap` runs on a press; `shown` each time the button comes back into sight, to set its badge.
    HomeSideButton(Look look, std::function<void()> tap, std::function<void()> shown)
        : _look(std::move(look)), _tap(std::move(tap)), _shown(std::move(shown)) {}

    void SetBadge(bool shown);
    bool IsBadgeShown() const;
    /// Out of the way while what it opens is open.
    void SetParked(bool parked);
    bool IsIn() const { return _tile->IsIn(); }
    /// Stays in sight in that state too: a tutorial's hand points at it there.
    void KeepShownIn(GameState state);
    /// The tile a tutorial's hand points at, and whose tap closes the tutorial.
    theme::Button& Content() const { return _tile->Content(); }

protected:
    void Press() { _tap(); }

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckAndShow();

    Look _look;
    std::function<void()> _tap;
    std::function<void()> _shown;
    std::optional<SideTile> _tile;
    bool _parked = false;
    std::optional<GameState> _keptIn;
    bool _listening = false;
};

} // namespace game
