#pragma once

#include "engine/render/effects/ParticleEmitter.h"
#include "match/core/skins/SkinAnimator.h"
#include "match/core/skins/SkinParameters.h"

#include <optional>

namespace game {

/// What a skin is made of. Its models are not read until it is worn or its icon is shown.
struct SkinDesign {
    /// The opening's diameter in the units of the models and the particles.
    static constexpr float OPENING = 10;

    static SkinDesign Plain(engine::Color color) { return {"skin_plain", color}; }

    std::string model;
    std::optional<engine::Color> tint;
    /// The colour of the pit's lining, if it has one.
    std::optional<engine::Color> throat;
    std::vector<SkinMotion> motions;
    std::optional<engine::ParticleEffect> particles;
    /// A ring of beads whose colours run round the rim.
    std::vector<engine::Color> rainbow;

    SkinTemplate ToTemplate(std::string name) const;
    engine::Sprite Icon() const;
};

} // namespace game
