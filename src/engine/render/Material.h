#pragma once

#include "engine/core/Color.h"

namespace engine {

enum class Surface {
    Solid,
    /// Cut by openings; takes shadows and casts none.
    Ground,
    /// Seen only through an opening.
    InOpening,
    /// Seen through whatever stands in front of it; casts no shadow.
    OnTop,
};

struct Material {
    /// For the faces that the model paints `tint`. Without one they take the first of the model's own tints.
    std::optional<Color> tint;
    /// Multiplies every face. An alpha below 1 makes the model see-through, as one shell without its insides.
    Color color = WHITE;
    Surface surface = Surface::Solid;
    bool unlit = false;
    bool castsShadow = true;
    /// Of ground at the same height, and of see-through things, the higher order lies on top. Solids of an
    /// order above 0 lie over those of a lower order wherever they overlap on the screen, whatever their
    /// depth, as the rims of openings that meet must; among themselves, and against the rest, depth decides.
    int order = 0;
    /// For ground whose faces lie in one plane: where they overlap, the one that was made first shows.
    bool layered = false;
};

} // namespace engine
