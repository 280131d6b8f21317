#include "progression/ranks/Medals.h"

#include "engine/render/ModelPicture.h"
#include "engine/render/model/Models.h"

#include <fmt/format.h>

namespace game {

engine::Sprite MakeMedal(int rankIndex, MedalEmblem emblem) {
    const MedalTier& tier = MEDAL_TIERS.at(rankIndex / MedalTier::RANKS);
    engine::ModelPicture picture{.yaw = 180, .pitch = 0, .zoom = 0.98f, .detail = 0};
    // Lit from the front and without the blue of the sky, so that the metal keeps its own colour.
    picture.atmosphere.sunDirection = {0.35f, -0.6f, 0.72f};
    picture.atmosphere.sun = engine::WHITE * 0.45f;
    picture.atmosphere.skyLight = picture.atmosphere.groundLight = engine::WHITE * 0.7f;
    for (const std::string& model : {fmt::format("medal_{}", tier.id),
                                     std::string(emblem == MedalEmblem::Crown ? "medal_crown" : "medal_star"),
                                     fmt::format("medal_grade_{}", rankIndex % MedalTier::RANKS + 1)}) {
        picture.items.push_back({engine::Models::Find(model), {.tint = tier.color, .castsShadow = false}});
    }
    return engine::Sprite::FromTexture(picture.ToTexture());
}

} // namespace game
