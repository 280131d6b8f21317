#pragma once

#include "engine/core/Color.h"
#include "engine/render/Roster.h"

namespace engine {

/// A level disc around its object that cuts away every Surface::Ground and shows a bottomless pit instead.
/// Openings that overlap share one pit. Models that sink into it fade into its darkness.
class Opening final : public Roster<Opening> {
public:
    static constexpr Color USUAL_WALL = Color::Hex(0x5B4668);

    explicit Opening(float localRadius = 0.5f) : radius(localRadius) {}

    /// Before the object's scale along x.
    float radius;
    /// The wall, just below the edge.
    Color wall = USUAL_WALL;
    /// Lines the top of the wall down to LiningDepth; none while its alpha is 0.
    Color lining = CLEAR;
    /// Where openings overlap, the pit of the higher order shows in the part they share.
    int order = 0;

    float WorldRadius() const;
    /// How far below the edge everything is lost in the dark.
    static float DarkDepth(float worldRadius) { return 1.5f + 1.7f * worldRadius; }
    static float LiningDepth(float worldRadius) { return 0.5f * worldRadius; }

private:
    void CopyTo(SceneObject& clone) const override;
};

} // namespace engine
