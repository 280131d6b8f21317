#pragma once

#include "progression/missions/Mission.h"
#include "ui_toolkit/theme/Popup.h"

namespace game {

class RvButtonBase;

/// A completed mission, ticked off.
class EndGameMissionViewer final : public ui::Placeable<EndGameMissionViewer> {
public:
    explicit EndGameMissionViewer(Mission mission) : _mission(std::move(mission)) {}

private:
    void Build() override;

    Mission _mission;
};

/// Lists the completed missions on the way home, and pays for them once. Currency is paid on continuing, and
/// a video doubles it; XP is only paid for a video. It brings its own canvas.
class EndGameMissionInfo final : public engine::Component {
public:
    static inline engine::Ref<EndGameMissionInfo> Instance;

    /// Goes on at once when there is nothing to show.
    void Initialize(std::function<void()> continueMethod);

    void CALLBACK_Double();
    void CALLBACK_Continue();

private:
    void OnCreate() override { Instance = this; }

    void BuildPopup();
    void BuildButtons();
    void ShowRewards(int factor);
    void CALLBACK_DoubleV2();
    void RvResult(bool complete);
    void PayForVideo();

    std::function<void()> _continueMethod;
    /// The completed ones.
    std::vector<Mission> _missions;
    /// What continuing pays.
    std::vector<Currency_Data> _rewards;
    engine::Ref<theme::Popup> _container;
    engine::Ref<ui::Label> _amountWon;
    engine::Ref<theme::Button> _doubleRewardButton;
    engine::Ref<RvButtonBase> _rvButton;
};

} // namespace game
