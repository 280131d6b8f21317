#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace game {

/// What the screens of every mode share, and the way from the end of a match to the home: a milestone, the
/// missions, the chest room, a fade to black. Each of those calls the next step when it closes.
class BaseUIManager : public engine::Component {
public:
    using Action = std::function<void()>;
    using ExtraTimeAnswer = std::function<void(int seconds)>;

    static inline engine::Ref<BaseUIManager> BaseInstance;

    // A mode that lacks one of these leaves it empty.
    engine::Ref<engine::SceneObject> HalfTime;
    engine::Ref<engine::SceneObject> HalfTimeSpin;
    engine::Ref<engine::SceneObject> Joystick;
    engine::Ref<engine::SceneObject> gameHudRoot;

    /// Starts the way home, once however often it is called.
    void CALLBACK_BUTTON_ReloadGame();
    /// The way home from the missions on; the milestone's claim button continues here.
    void FadeToLoad();
    /// From the chest room on.
    void FadeScreenAndReload();
    void ToHome();

    // These do nothing once the way home has begun.
    void CALLBACK_BUTTON_ReloadGameWithRewarded();
    void CALLBACK_BUTTON_ReloadGameWithRewardedGlobalLeaderboard();
    void CALLBACK_BUTTON_ReloadGameWithEventGameMode();

    /// `count` is the number of this offer, from 1. `addTimeAction` gets 0 when it is not taken.
    void ShowExtraTime(ExtraTimeAnswer addTimeAction, int count);
    /// Ends the break after a video, whatever comes of it; at once for a player who has bought breaks off.
    void WatchFSToHide();
    /// With `fireEvent`, the match goes on.
    void HideHalfTime(bool fireEvent);

protected:
    void OnCreate() override { BaseInstance = this; }

    // The screens themselves belong to the modes. The defaults are for a mode without that screen.

    /// Fades to black, then calls back.
    virtual void ShowBlackScreen(Action then) { then(); }
    /// Answers once.
    virtual void OpenExtraTime(ExtraTimeAnswer answer, int /*count*/) { answer(0); }
    /// If a statistic reached its milestone in this match, puts its panel in place of the end screens.
    virtual bool OpenMilestone() { return false; }
    /// The game-over views, the leaderboards, the statistics and the milestone.
    virtual void HideEndScreens() {}

private:
    bool _isLeaving = false;
};

} // namespace game
