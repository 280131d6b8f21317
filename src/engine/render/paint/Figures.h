#pragma once

#include "engine/render/paint/Shape.h"
#include "engine/text/Fonts.h"

#include <vector>

namespace engine {

/// One step in drawing an icon, inside the square from (-1, -1) to (1, 1).
struct FigurePart {
    enum Kind { Area, Stroke };

    Kind kind;
    /// Of the pen, which also goes round an area and rounds its corners.
    float radius;
    Contour points;
    /// Takes away from the parts before it.
    bool cuts = false;
};

/// Empty for a Box and a Sunburst, which are not icons.
std::vector<FigurePart> PartsOf(Figure figure);

} // namespace engine
