#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Routine.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace game {

class HoleBelly;
class HomeHole;

/// Flies the home camera down through the hole's mouth into its belly and back, and says how full the belly
/// is. Positions are in world units about the home hole's mouth; tilts are degrees downward.
class CameraRig : public engine::Component {
public:
    static constexpr std::string_view FILL_LEVEL_KEY = "fill_level";
    /// With the new requirements: games that fill the belly by themselves, and the score that does.
    static constexpr float FULL_GAMES = 9;
    static constexpr float FULL_SCORE = 3040;
    static constexpr float SCORE_SHARE = 0.35f;
    static constexpr float AUTO_FLY_DELAY = 0.65f;

    static inline engine::Ref<CameraRig> Instance;

    /// The second belly or the start power-up offer has taken its place.
    static bool IsReplaced();
    /// Not replaced, switched on, and enough games played.
    static bool IsAvailable();
    /// 0..1.
    static float BellyFillLevel();
    static void SetBellyFillLevel(float level);
    /// The belly's overlay is due: it shows itself when the home is in front.
    static bool WantsTutorial();

    void Animate(float delay);
    void SecondPartOfAnimation();
    void AnimateBack();
    void ResetBelly();
    void SetCameraRigState();
    bool IsIdle() const { return idlePosition; }

    engine::Ref<HomeHole> hole;
    engine::Ref<HoleBelly> bellyObjects;
    /// The home's columns of side tiles, hidden while the camera is down there.
    std::vector<engine::Ref<engine::SceneObject>> sideColumns;
    /// Seconds; 1 with the small improvements.
    float animationSpeed = 2;
    int scoreNeededForFullBelly = 900;
    /// The camera's pose at home. A home that has a stage replaces it, as it starts, with the stage's own.
    engine::Vec3 initialPos{0, 0, -43.2f};
    engine::Vec3 initialRot{42.518f, -0.2f, 0};
    /// The fly-in's first stop, then where it comes to rest. A scene sets the stops that fit its chamber.
    engine::Vec3 animPos1{0, -18, -24};
    engine::Vec3 animRot1{18, 0, 0};
    engine::Vec3 animPos2{0, -18, -24};
    engine::Vec3 animRot2{18, 0, 0};
    bool idlePosition = true;

private:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnGameStateChanged();
    /// After the home's own start, which opens its arrival popups: they go first.
    int StartOrder() const override;

    bool IsClearToFly() const;
    engine::Routine AwaitHomeInFront();
    engine::Routine OfferTutorial();
    void TakeCamera();
    void GiveCameraBack();
    void ShowSideColumns(bool shown);
    void FlyHome(float seconds, float delay);
    void CloseMouthBehind();
    void FlyLens(const engine::Lens& to, float seconds, float delay);

    engine::Vec3 _cameraLocalPos{0};
    engine::Quat _cameraLocalRot = engine::NO_ROTATION;
    engine::Lens _homeLens;
    bool _flyInDue = false;
    bool _returning = false;
    static inline bool tutorialDue = false;
};

} // namespace game
