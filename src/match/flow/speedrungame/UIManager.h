/*
 * Declares the view of the speed run, which feeds a progress bar during play and a game-over
 * screen after it.
 */
#pragma once

#include "match/flow/ModeUIManager.h"

namespace game::speedrungame {

class UIGameOverSpeedRun;
class UIProgressionSpeedRun;

/// The screens of the speed run.
class UIManager final : public ModeUIManager {
public:
    static inline engine::Ref<UIManager> Instance;

    void ShowPlayWidgets() override;
    void SetProgression(float share) override;
    // A percentage such as 87.65, unlike the shares of 0..1 around it.
    void SetBest(float percent) override;
    void SetFinalShare(float share, engine::Color skinColor) override;

private:
    void Build() override;
    void OnCreate() override;
    void ShowGameOver(bool eaten, int position) override;
    void HideEndScreens() override;

    // Both are set in Build, so the setters above need it to have run.
    engine::Ref<UIProgressionSpeedRun> _progression;
    engine::Ref<UIGameOverSpeedRun> _gameOver;
};

} // namespace game::speedrungame
