#pragma once

#include "engine/render/Quality.h"
#include "engine/scene/SingletonMB.h"

namespace game {

/// Times are in seconds. The two rates hold for a target of 60, and scale with it.
struct SimpleQualityControlConfig {
    /// Not consulted.
    bool Enabled = false;
    bool ShowDebugLog = true;
    float TargetFPS_min = 40;
    float TargetFPS_max = 55;
    bool ReduceTargetFrameRateBeforeQuality = true;
    bool ManuallyStartChecking = false;
    float DelayBeforeStarting = 5;
    float AtStart_CheckEvery = 2;
    float Then_WhenItsStable_CheckEvery = 10;
    /// Never, when 0 or less.
    float StayOnTheMostUsedQualitySettingsAfter = 60;
    /// Makes no difference here: the engine applies every change in full.
    bool ApplyExpensiveQualityChanges = true;
    /// Measures once, and only stores a level for the next launch.
    bool ApplyChangesAfterGame = false;
};

/// Measures the frame rate and steps the quality up or down to suit, remembering the result for the next
/// launch.
class SimpleQualityControl : public engine::SingletonMB<SimpleQualityControl> {
public:
    static constexpr std::string_view PlayerPrefsLastQuality = "PlayerPrefs_Last_Quality";

    explicit SimpleQualityControl(SimpleQualityControlConfig config = {}) : _config(config) {}

    void StartCheckingFPS() { _counting = true; }
    void UpdateQualityFromPlayerPrefs();
    void SaveCurrentQualitySettings();
    /// Settles for good; the lower level wins a tie.
    void StayOnTheMostUsedQualitySettings();

private:
    enum class Pace { Slow, Fine, Fast };

    void OnStart() override;
    void OnUpdate() override;

    bool SettlesInTheEnd() const { return _config.StayOnTheMostUsedQualitySettingsAfter > 0; }
    bool IsTimeUp() const { return _totalTime >= _config.StayOnTheMostUsedQualitySettingsAfter; }
    Pace MeasuredPace() const;
    void FinishWindow();
    void Adapt(Pace pace);
    void StepQuality(int step);
    void RecommendForNextLaunch();
    void Say(const std::string& line) const;

    SimpleQualityControlConfig _config;
    std::array<int, engine::Quality::COUNT> _timesUsed{};
    bool _counting = false;
    bool _pacedForIdle = false;
    int _frames = 0;
    float _windowTime = 0;
    float _windowLength = 0;
    float _totalTime = 0;
    /// A change makes the next few frames untypical.
    int _framesToSkip = 0;
};

} // namespace game
