#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace engine::ui {
class CanvasGroup;
class Label;
} // namespace engine::ui

namespace game {
class RvButtonDecorator;
namespace theme {
class Popup;
}
} // namespace game

namespace game::endless {

/// Stars earned while the scene was closed, offered once on return, doubled for a video. An offered sum is
/// kept, in the store too, until it is paid: a restart offers it again, and regaining the focus while the
/// panel or its video is up changes nothing.
class OfflineManager final : public engine::Component {
public:
    /// Seconds between two saves of the last moment online.
    static constexpr float SAVE_EVERY = 5;

    /// The stars of the latest offer.
    std::int32_t points = 0;

    /// The whole minutes away, clamped to 1..cap, and the stars they pay at `rate` a minute.
    struct Earnings {
        std::int32_t minutes = 0;
        std::int32_t points = 0;
    };
    static Earnings Compute(std::int64_t secondsAway, std::int32_t rate, std::int32_t least,
                            std::int32_t cap);

    void SetTime();
    void OpenPanel();
    void ClosePanel();
    void Claim(bool doubled);
    /// From the offer until its stars are paid.
    bool IsOffering() const { return _offering; }

private:
    void Build() override;
    void OnStart() override;
    void OnFocusChanged(bool focused) override;
    void Return();
    /// The sum to offer now: one kept from before, and whatever the time away adds to it.
    std::optional<std::int32_t> Offer() const;
    void ShowTexts();
    void Pay(std::int64_t stars);

    engine::Ref<theme::Popup> offlinePanel;
    engine::Ref<engine::ui::Label> timeText;
    engine::Ref<engine::ui::Label> claimText;
    engine::Ref<engine::ui::Label> claim2Text;
    engine::Ref<RvButtonDecorator> rvProcessor;
    /// The panel's growing or shrinking.
    engine::Tween _panelTween;
    bool _offering = false;
    bool _claiming = false;
};

} // namespace game::endless
