#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "home/footer/FooterButton.h"

#include <functional>

namespace game {

/// The bar of five tabs along the bottom of the second home. The chosen tab grows and a highlight slides
/// under it; changing tabs closes the old page and opens the new one, and takes ANIM_DURATION, during which
/// further presses are ignored. It shows only in the states of the home and of its pages.
class FooterController : public engine::ui::Placeable<FooterController> {
public:
    static constexpr float ANIM_DURATION = 0.18f;
    static constexpr engine::Ease IN_EASE = engine::Ease::OutQuint;
    static constexpr FooterButtonType DEFAULT_BUTTON_SELECT_INDEX = FooterButtonType::Play;

    static inline engine::Ref<FooterController> Instance;

    FooterButton& Button(FooterButtonType type) const { return *_buttons.at(static_cast<int>(type)); }

    /// A change by a press or by another feature: it sets the navigating flags while it runs.
    void Select(FooterButtonType type, bool isFooter);
    /// A forced change, without the flags.
    void SelectInstant(FooterButtonType type);
    /// `input` runs as the change starts, `callback` once it is over.
    void Select(FooterButtonType type, std::function<void()> input, std::function<void()> callback,
                bool isForce, bool isFooter);
    void CheckActive();
    /// Whether any tab's feature has come: until then the footer hides.
    static bool AnyTabHasAppeared();
    void SetAnchorPos(FooterButtonType type);

    FooterButtonType CurrentButtonSelect = DEFAULT_BUTTON_SELECT_INDEX;
    bool IsNavigating = false;
    /// Pressing Play again on the reworked main screen plays.
    std::function<void()> _playAction;

private:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::array<engine::Ref<FooterButton>, FOOTER_BUTTON_COUNT> _buttons;
    engine::Ref<engine::ui::Rect> _row;
    engine::Ref<engine::ui::Image> _selection;
    engine::Tween _selectionSlide;
};

} // namespace game
