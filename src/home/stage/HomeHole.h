#pragma once

#include "engine/scene/Component.h"

namespace game {

class Skin;
struct SkinParameters;

/// The player's hole in the middle of the home, in the current skin or character.
class HomeHole : public engine::Component {
public:
    static constexpr float DIAMETER = 5.6f;

    void SetSkin(const SkinParameters& skin);
    void DisplayWithAnimation(bool state);
    void PlaySkinFX();
    void StopSkinFX();
    /// Off while a camera dives through the pit.
    void SetStateCylinder(bool state);

private:
    void Build() override;

    engine::Ref<engine::SceneObject> _skinContainer;
    engine::Ref<engine::SceneObject> _bellyParticles;
    engine::Ref<engine::SceneObject> _cylinder;
    engine::Ref<Skin> _currentSkin;
};

} // namespace game
