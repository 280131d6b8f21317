#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "liveops/belly/HoleBellyV2PersistenceController.h"
#include "liveops/belly/HoleBellyV2Scores.h"

#include <string>
#include <vector>

namespace game {

class HoleBellyV2CameraController;
class HoleBellyV2HomeView;
class HoleBellyV2InteriorScreen;
class HoleBellyV2InteriorView;
class HoleBellyV2MainMenuScreen;
class HoleBellyV2PowerupView;
class RvButtonDecorator;

/// Runs the second belly on the home: replays the newest slice dropping into the home hole, lights the entry
/// button's badges, flies the camera into the belly and back, and inside trades a third of a full belly,
/// for a ticket or a video, for a match that starts with a power-up. Once, at two thirds, it goes in by
/// itself.
class HoleBellyV2Controller : public engine::Component {
public:
    /// The pieces it drives, made by the home's page.
    struct References {
        engine::Ref<HoleBellyV2CameraController> cameraController;
        engine::Ref<HoleBellyV2MainMenuScreen> mainMenuScreen;
        engine::Ref<HoleBellyV2InteriorScreen> interiorScreen;
        engine::Ref<HoleBellyV2InteriorView> interiorView;
        engine::Ref<HoleBellyV2HomeView> homeView;
        engine::Ref<RvButtonDecorator> rvProcessor;
        /// Hidden while the camera is inside.
        std::vector<engine::Ref<engine::SceneObject>> showHideSceneObjects;
    };

    static inline engine::Ref<HoleBellyV2Controller> Instance;
    static constexpr float AUTO_ENTRY_PROGRESS = 0.6666667f;

    explicit HoleBellyV2Controller(References references) : _references(std::move(references)) {}

    /// By the home's navigation, each time it finds the home in front.
    void OnHomeShown();
    void Initialize();

    void LoadConcreteScores();
    float GetProgress(bool includeLastScore) const;
    void DecreaseProgressBy(float progress);
    const std::vector<ConcreteScoreModel>& ConcreteScores() const { return _concreteScores; }

    /// The models of that map in the home's list, or of the list's first map.
    static std::vector<std::string> GetMapObjectsFor(const std::string& mapId);
    static std::vector<std::string> GetLastMapObjects();

    /// Inside, or on the way in or out, the back key belongs to the belly: it leaves as the close button
    /// does, and is ignored while the camera flies.
    bool TakeBackKey();

    bool IsInInterior() const { return _isInInterior; }
    bool IsAnimating() const { return _isAnimating; }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override { Initialize(); }
    void OnUpdate() override;

    void SetEnabled();
    void OnEntryClicked();
    bool StartFlightIn();
    void OnExitClicked();
    void OnPowerupClaimed(HoleBellyV2PowerupView& view, float progressCost);
    void OnCameraEnterExitInterior();
    void OnTransitionFinish(bool isEnd);
    void SetInside(bool inside);
    bool TryAutoEntry(bool fill);

    void TryShowIndicators();
    engine::Routine HomeSequence(bool fill, bool autoEntry);
    engine::Routine InteriorSequence();
    engine::Routine Claim(engine::Ref<HoleBellyV2PowerupView> view, float progressCost);
    void EnterHome();
    void LeaveHome();
    void ShowHome(bool shown);

    References _references;
    HoleBellyV2PersistenceController _persistence;
    std::vector<ConcreteScoreModel> _concreteScores;
    engine::Vec3 _homeHolePositionOld{0};
    bool _isInitialized = false;
    bool _isEnabled = false;
    bool _isHomeShown = false;
    bool _isInInterior = false;
    bool _isAnimating = false;
};

} // namespace game
