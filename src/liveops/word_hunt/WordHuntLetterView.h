#pragma once

#include "engine/core/Math.h"
#include "liveops/common/CollectibleView.h"

namespace game {

class FallingObject;

/// The word hunt's letter on the map: a large toy letter lying flat, with sparkles over it and rings rising
/// round it. Its size is the hunt's to choose, so it does not follow the player's hole.
class WordHuntLetterView final : public CollectibleView {
public:
    /// Marks it among the swallowable things of a match.
    static constexpr const char* TAG = "word_hunt_letter";

    WordHuntLetterView();

    char Letter() const { return _letter; }
    /// Builds its look and its body; false for a character without an outline.
    bool SetLetter(char letter);
    /// Across, up and deep, at its present scale.
    engine::Vec3 Size() const;
    /// Its body and the hole level that it needs follow the scale.
    void SetLetterScale(float scale);

private:
    void OnUpdate() override;
    void AddParticles();

    engine::Ref<engine::SceneObject> _text;
    engine::Ref<FallingObject> _fallingObject;
    engine::Vec3 _meshSize{0};
    char _letter = 0;
};

} // namespace game
