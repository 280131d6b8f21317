#pragma once

#include "engine/ui/Widget.h"
#include "home/HomeManager.h"

namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui

namespace game {

namespace theme {
class Button;
}
class RvButtonDecorator;

/// The Play button, the best score, and the buttons that buy a head start with a video.
class HomePlay : public engine::ui::Placeable<HomePlay> {
public:
    explicit HomePlay(HomeVariant variant) : _classic(variant == HomeVariant::Classic) {}

    static bool StartBiggerEnabledByConfig();

    void SetGameMode(const GameModeParameters& mode);
    /// The second home always shows that of the timed mode.
    void UpdateBestScore();
    void CenterPlayButton();
    /// Between Play and the diorama, for the star road's button; none unless the road is live in the second
    /// home.
    engine::ui::Rect* RoadSlot() const { return _roadSlot.Get(); }

    /// The offers of a special mode and of a special map get their chance first.
    void CALLBACK_BUTTON_Play();
    void CALLBACK_BUTTON_PlayBigger();

private:
    void Build() override;
    void OnStart() override;

    void BuildClassicFace();
    void BuildSecondFace();
    void BuildRoadFace();
    void BuildLayouts();
    theme::Button& AddVideoButton(engine::SceneObject& layout, std::string name);
    void ShowStartBigger();
    void OfferPowerUp();

    bool _classic;
    const GameModeParameters* _mode = nullptr;
    engine::Ref<theme::Button> _playButton;
    engine::Ref<theme::Button> _startBiggerButton;
    engine::Ref<theme::Button> _powerUpsStartBtn;
    engine::Ref<engine::ui::Image> _powerUpIcon;
    /// Only in the classic home.
    engine::Ref<engine::ui::Label> _playText;
    engine::Ref<engine::ui::Label> _bestScoreText;
    engine::Ref<RvButtonDecorator> _rvButton;
    engine::Ref<engine::ui::Rect> _roadSlot;
};

} // namespace game
